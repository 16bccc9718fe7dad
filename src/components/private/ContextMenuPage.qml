import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as FormCard

// One page of the drawer or dialog form of the context menu: a row per action. A nested
// action's row opens a further page of its child actions.
QQC2.ScrollView {
    id: page

    property list<T.Action> actions
    required property T.StackView stackView
    // The drawer or dialog that shows the stack.
    required property QtObject popup
    property string title

    property Component itemDelegate: FormCard.FormButtonDelegate {
        id: row

        required property T.Action modelData
        // The page that shows the row.
        required property ContextMenuPage menuPage
        readonly property bool __nested: modelData instanceof Tessera.Action
                                         && (modelData as Tessera.Action).children.length > 0

        action: modelData
        // The text shows without its mnemonic marker.
        Tessera.MnemonicData.enabled: false
        Tessera.MnemonicData.label: modelData.text
        text: Tessera.MnemonicData.plainTextLabel
        visible: !(modelData instanceof Tessera.Action) || (modelData as Tessera.Action).visible

        leadingPadding: modelData.checkable ? Tessera.Units.largeSpacing : 0
        // No arrow on a row that opens no page; the arrow names no direction then.
        trailingLogo.direction: __nested ? Qt.RightArrow : Qt.NoArrow

        // The marks' loader is made once the action is checkable: most actions never are.
        readonly property bool __checkable: modelData.checkable

        on__CheckableChanged: __makeMarks()
        // Tested here first: the test compiles to native code, the function does not.
        Component.onCompleted: {
            if (__checkable) {
                __makeMarks();
            }
        }

        function __makeMarks() {
            if (__checkable && !leading) {
                leading = row.menuPage.marksLoaderDelegate.createObject(row, { action: modelData });
            }
        }

        onClicked: {
            // An action's trigger still under way when the presentation was made reaches its
            // rows too: a click before the presentation shows is none of its own.
            if (!(row.menuPage.popup as T.Popup).visible) {
                return;
            }
            if (__nested) {
                row.menuPage.stackView.push(Qt.resolvedUrl("./ContextMenuPage.qml"), {
                    stackView: row.menuPage.stackView,
                    popup: row.menuPage.popup,
                    actions: (modelData as Tessera.Action).children,
                    title: text,
                });
            } else {
                (row.menuPage.popup as T.Popup).close();
            }
        }
    }

    property Component separatorDelegate: FormCard.FormDelegateSeparator {
        property T.Action action
        visible: !(action instanceof Tessera.Action) || (action as Tessera.Action).visible
    }

    // In front of a checkable action's row: its check box or radio button.
    readonly property Component marksLoaderDelegate: Loader {
        id: marksLoader

        required property T.Action action

        active: action.checkable
        visible: active
        sourceComponent: ActionMarks {}

        Binding {
            target: marksLoader.item
            property: "action"
            value: marksLoader.action
            when: marksLoader.item !== null
        }
    }

    property Component loaderDelegate: Loader {
        id: loader

        property T.Action action

        active: !(action instanceof Tessera.Action) || (action as Tessera.Action).visible
        Layout.fillWidth: item && item.Layout.fillWidth !== undefined ? item.Layout.fillWidth : true
    }

    // The check box or radio button in front of a checkable action's row.
    component ActionMarks: RowLayout {
        id: marks

        property T.Action action

        spacing: 0

        QQC2.CheckBox {
            action: marks.action
            visible: !(marks.action instanceof Tessera.Action && (marks.action as Tessera.Action).autoExclusive)
            text: ""
            focusPolicy: Qt.NoFocus
            padding: 0
            spacing: 0
            Accessible.ignored: true
        }

        QQC2.RadioButton {
            action: marks.action
            visible: marks.action instanceof Tessera.Action && (marks.action as Tessera.Action).autoExclusive
            text: ""
            focusPolicy: Qt.NoFocus
            padding: 0
            spacing: 0
            Accessible.ignored: true
        }
    }

    readonly property alias actionsInstantiator: instantiator

    QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AlwaysOff

    ColumnLayout {
        id: column

        width: page.availableWidth
        spacing: 0
    }

    Instantiator {
        id: instantiator

        model: page.actions

        delegate: QtObject {
            required property T.Action modelData
            property Item row: null

            Component.onCompleted: {
                const action = modelData;
                // Null for any other action: one type test (each resolves the type again).
                const frameworkAction = action as Tessera.Action;
                if (frameworkAction && frameworkAction.separator) {
                    row = page.separatorDelegate.createObject(null, { action: action });
                } else if (frameworkAction && frameworkAction.displayComponent) {
                    row = page.loaderDelegate.createObject(null, { action: action,
                                                                   sourceComponent: frameworkAction.displayComponent });
                } else {
                    row = page.itemDelegate.createObject(null, { modelData: action, menuPage: page });
                }
                row.parent = column;
            }

            Component.onDestruction: {
                if (row) {
                    row.destroy();
                }
            }
        }
    }
}
