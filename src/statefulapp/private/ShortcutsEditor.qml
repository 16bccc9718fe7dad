import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.rowkit as RowKit
import org.noven.vantile.private
import org.noven.vantile.components as Components
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.statefulapp.private as Private

// The page on which the user reviews and changes the shortcuts of an application's
// configurable actions. Changes reach the actions at once; Save stores them.
Tessera.ScrollablePage {
    id: root

    // The application's ShortcutsModel.
    property alias model: filterModel.sourceModel
    // The same model, for its own operations (save, reset), whose type QML cannot name.
    readonly property var __shortcutsModel: filterModel.sourceModel

    // Roles of the shortcuts model read here besides those the delegate names.
    readonly property int __shortcutRole: 258
    readonly property int __alternateShortcutsRole: 261

    // The row and sequence whose take-over from another action the user has agreed to.
    property var __approvedTakeOver: null

    function __notify(title, message) {
        const window = QQC2.ApplicationWindow.window as Tessera.AbstractApplicationWindow;
        if (window) {
            window.showPassiveNotification(title + "\n" + message);
        }
    }

    function __textOf(sequence) {
        return sequenceText.keySequenceNativeText(sequence);
    }

    // The other action that already carries the sequence of this text, as {row, position,
    // name}, or null.
    function __ownerOf(text, exceptRow) {
        if (text.length === 0) {
            return null;
        }
        for (let row = 0; row < model.rowCount(); ++row) {
            if (row === exceptRow) {
                continue;
            }
            const index = model.index(row, 0);
            const shortcuts = [model.data(index, __shortcutRole)].concat(model.data(index, __alternateShortcutsRole) || []);
            for (let position = 0; position < shortcuts.length; ++position) {
                if (__textOf(shortcuts[position]) === text) {
                    return {row: row, position: position, name: String(model.data(index, Qt.DisplayRole)).replace("&", "")};
                }
            }
        }
        return null;
    }

    // Writes the sequence of a capture row to position of the edited action. A sequence of
    // another action is only moved once the user agreed: until then the row goes back to
    // previous and asks. Returns the model's answer, or null when nothing was written.
    function __commit(item, position, previous) {
        // A text, not the sequence: reading the row's property again gives its current value.
        const text = __textOf(item.keySequence);
        const owner = __ownerOf(text, shortcutDialog.index);
        const approved = __approvedTakeOver !== null && __approvedTakeOver.item === item
                         && __approvedTakeOver.text === text;
        __approvedTakeOver = null;
        if (owner && !approved) {
            item.keySequence = previous;
            __askTakeOver(item, I18n.i18nc("@title:window", "Shortcut Conflict"),
                          I18n.i18nc("@info", "The shortcut \"%1\" is already assigned to the action \"%2\". Do you want to reassign it to this action?",
                                     text, owner.name),
                          text, true);
            return null;
        }
        if (owner) {
            model.updateShortcut(owner.row, owner.position, model.emptyKeySequence());
        }
        return model.updateShortcut(shortcutDialog.index, position, text);
    }

    // A shortcut of another of the application's actions is only moved when the user says so
    // each time: the answer remembered for standard shortcuts does not apply to it.
    function __askTakeOver(item, title, message, sequence, fromOwnAction = false) {
        stealStandardShortcutDialog.fromOwnAction = fromOwnAction;
        stealStandardShortcutDialog.title = title;
        stealStandardShortcutDialog.message = message;
        stealStandardShortcutDialog.sequence = sequence;
        stealStandardShortcutDialog.sequenceItem = item;
        stealStandardShortcutDialog.parent = QQC2.Overlay.overlay;
        stealStandardShortcutDialog.openDialog();
    }

    title: I18n.i18nc("@title:window", "Shortcuts")

    // The tool bar loads the filter field in a context of its own, so the components of this
    // page cannot be bound to it (ComponentBehavior: Bound); the field reaches the filter and
    // the page by id, which the linter reports as unqualified access.
    actions: [
        Tessera.Action {
            // The field lies smallSpacing clear of the header's top, bottom and outer edges in
            // every look and wherever the page stands. Nothing here follows the header's size,
            // which comes from this item outside a page row: a look's padding around the bar's
            // content would make it grow on every layout pass.
            displayComponent: Item {
                id: filterHolder

                // Null while the page is torn down.
                readonly property T.Page page: root
                readonly property T.Control bar: page ? page.header as T.Control : null
                // A var: Qt 6.4's compiler of bindings cannot cast to a type made in QML.
                readonly property var pageRow: page ? page.Tessera.PageStack.pageStack : null
                // The bar's height: the one a page row gives its pages' bars; outside a row, the
                // one the bar's background asks for.
                readonly property real barHeight: pageRow && pageRow.globalToolBar ? pageRow.globalToolBar.preferredHeight
                                                : bar ? bar.implicitBackgroundHeight + bar.topInset + bar.bottomInset
                                                : filterField.implicitHeight + 2 * Tessera.Units.smallSpacing
                readonly property real barTopPadding: bar ? bar.topPadding : 0
                readonly property real barBottomPadding: bar ? bar.bottomPadding : 0
                readonly property real barRightPadding: bar ? bar.rightPadding : 0
                // Where this item lies below the bar's top. The bar centres it in the row of its
                // content, which a look's taller buttons (Material's back button) may make
                // higher than the bar itself.
                readonly property real offsetInBar: {
                    // The bar's attached position is gone while the page is torn down.
                    const barPosition = bar ? bar.Tessera.ScenePosition : null;
                    return barPosition ? Tessera.ScenePosition.y - barPosition.y : 0;
                }

                // As high as the bar's content, so that the field never makes the bar higher.
                implicitWidth: filterField.implicitWidth + Tessera.Units.smallSpacing - barRightPadding
                implicitHeight: barHeight - barTopPadding - barBottomPadding

                Tessera.SearchField {
                    id: filterField

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.rightMargin: Tessera.Units.smallSpacing - filterHolder.barRightPadding
                    y: Tessera.Units.smallSpacing - filterHolder.offsetInBar
                    height: filterHolder.barHeight - 2 * Tessera.Units.smallSpacing
                    // A look's own paddings above and below the text may need more height than the
                    // bar leaves, and need not be even (Material's keep room for a line below the
                    // text): the text is centred with the look's spacing above and below.
                    topPadding: Tessera.Units.smallSpacing
                    bottomPadding: Tessera.Units.smallSpacing
                    // The look's width for a text field, widened to the placeholder or the typed
                    // text, whichever is wider, up to a limit past which the text scrolls: a
                    // look's width (Universal's 60 px) may leave room for neither.
                    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                            Math.min(Math.max(contentWidth, Math.ceil(placeholderMetrics.advanceWidth)),
                                                     Tessera.Units.gridUnit * 12)
                                            + leftPadding + rightPadding)
                    placeholderText: I18n.i18nc("@label:textbox", "Filter…")
                    onTextChanged: filterModel.setFilterFixedString(text)

                    TextMetrics {
                        id: placeholderMetrics

                        font: filterField.font
                        text: filterField.placeholderText
                    }
                }
            }
        }
    ]

    footer: QQC2.ToolBar {
        padding: 0

        contentItem: QQC2.DialogButtonBox {
            objectName: "pageButtons"
            padding: Tessera.Units.largeSpacing
            standardButtons: QQC2.Dialog.Save | QQC2.Dialog.Reset

            onAccepted: {
                root.__shortcutsModel.save();
                Tessera.PageStack.closeDialog();
            }
            onReset: root.__shortcutsModel.resetAll()
        }
    }

    ShortcutList {
        id: list

        currentIndex: -1
        model: RowKit.NSortFilterProxyModel {
            id: filterModel
            filterRoleName: "actionName"
            // Set in script: Qt 6.4's linter cannot name this property's type.
            Component.onCompleted: filterCaseSensitivity = Qt.CaseInsensitive
        }

        delegate: Delegates.RoundedItemDelegate {
            id: delegate

            required property int index
            required property string actionName
            required property var shortcut
            required property string shortcutDisplay
            required property var alternateShortcuts

            text: actionName.replace("&", "")
            Accessible.description: shortcutDisplay

            contentItem: RowLayout {
                spacing: Tessera.Units.smallSpacing

                QQC2.Label {
                    text: delegate.text
                    elide: Text.ElideRight
                    Accessible.ignored: true
                    Layout.fillWidth: true
                }

                QQC2.Label {
                    text: delegate.shortcutDisplay
                    Accessible.ignored: true
                }
            }

            onClicked: (ListView.view as ShortcutList).rowClicked(index, text, shortcut, alternateShortcuts)
        }

        onRowClicked: (index, text, shortcut, alternateShortcuts) => {
            shortcutDialog.title = I18n.i18nc("@title:window", "Shortcut: %1", text);
            shortcutDialog.keySequence = shortcut;
            shortcutDialog.index = filterModel.mapToSource(filterModel.index(index, 0)).row;
            shortcutDialog.alternateShortcuts = alternateShortcuts;
            shortcutDialog.open();
        }

        Tessera.PlaceholderMessage {
            anchors.centerIn: parent
            width: parent.width - Tessera.Units.gridUnit * 4
            text: I18n.i18nc("Placeholder message", "No shortcuts found")
            visible: list.count === 0
        }
    }

    // Only its sequence texts are used.
    Private.KeySequenceHelper {
        id: sequenceText
    }

    FormCard.FormCardDialog {
        id: shortcutDialog
        objectName: "shortcutDialog"

        property alias keySequence: primaryItem.keySequence
        property var alternateShortcuts: []
        property int index: -1

        KeySequenceItem {
            id: primaryItem
            objectName: "primaryShortcut"

            label: I18n.i18nc("@label", "Shortcut:")

            onKeySequenceModified: root.__commit(primaryItem, 0, root.model.data(root.model.index(shortcutDialog.index, 0), root.__shortcutRole))
            onErrorOccurred: (title, message) => root.__notify(title, message)
            onShowStealStandardShortcutDialog: (title, message, sequence) => root.__askTakeOver(primaryItem, title, message, sequence)
        }

        Repeater {
            id: alternateRepeater

            model: shortcutDialog.alternateShortcuts

            KeySequenceItem {
                id: alternateItem

                required property int index
                required property var modelData

                objectName: "alternateShortcut"
                label: index === 0 ? I18n.i18nc("@label", "Alternative:") : ""
                keySequence: modelData

                onKeySequenceModified: {
                    const alternates = root.__commit(alternateItem, index + 1, modelData);
                    if (alternates !== null) {
                        shortcutDialog.alternateShortcuts = alternates;
                    }
                }
                onErrorOccurred: (title, message) => root.__notify(title, message)
                onShowStealStandardShortcutDialog: (title, message, sequence) => root.__askTakeOver(alternateItem, title, message, sequence)
            }
        }

        KeySequenceItem {
            id: addingItem
            objectName: "addShortcut"

            label: alternateRepeater.count === 0 ? I18n.i18nc("@label", "Alternative:") : ""

            onKeySequenceModified: {
                const alternates = root.__commit(addingItem, alternateRepeater.count + 1, root.model.emptyKeySequence());
                if (alternates !== null) {
                    shortcutDialog.alternateShortcuts = alternates;
                    keySequence = root.model.emptyKeySequence();
                }
            }
            onErrorOccurred: (title, message) => root.__notify(title, message)
            onShowStealStandardShortcutDialog: (title, message, sequence) => root.__askTakeOver(addingItem, title, message, sequence)
        }

        footer: QQC2.DialogButtonBox {
            objectName: "dialogButtons"
            leftPadding: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
            rightPadding: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
            bottomPadding: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
            topPadding: Tessera.Units.smallSpacing
            standardButtons: QQC2.Dialog.Close | QQC2.Dialog.Reset

            onRejected: shortcutDialog.close()
            onReset: {
                shortcutDialog.alternateShortcuts = root.__shortcutsModel.reset(shortcutDialog.index);
                // The primary row shows the restored shortcut too; setting it writes nothing.
                shortcutDialog.keySequence = root.model.data(root.model.index(shortcutDialog.index, 0), root.__shortcutRole);
            }
        }
    }

    Components.MessageDialog {
        id: stealStandardShortcutDialog
        objectName: "stealStandardShortcutDialog"

        property string message
        property var sequence
        property KeySequenceItem sequenceItem
        // Asked for a shortcut of another of the application's actions: never answered from,
        // nor stored as, the remembered choice.
        property bool fromOwnAction: false

        dialogType: Components.MessageDialog.Warning
        dontShowAgainName: fromOwnAction ? "" : "stealStandardShortcutDialog"
        standardButtons: Tessera.PromptDialog.Apply | Tessera.PromptDialog.Cancel

        QQC2.Label {
            text: stealStandardShortcutDialog.message
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        onApplied: {
            // Taking a standard shortcut says nothing about another action holding the same
            // sequence: that one is asked about on its own.
            root.__approvedTakeOver = fromOwnAction ? {item: sequenceItem, text: root.__textOf(sequence)} : null;
            sequenceItem.stealStandardShortcut(sequence);
            close();
        }
        onRejected: close()
    }
}
