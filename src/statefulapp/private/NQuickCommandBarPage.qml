pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.statefulapp

// The command bar: a search over every action of the application; typing filters, choosing a
// row triggers its action.
Tessera.SearchDialog {
    id: root

    // Null once the application is destroyed, which may happen while the bar is open (before
    // its window): then there are no actions to show.
    required property AbstractTesseraApplication application

    function __filter() {
        if (root.application)
            root.application.actionsModel.filterString = root.text;
    }

    model: root.application?.actionsModel ?? null
    emptyText: I18n.i18nc("@info:placeholder", "No results found")
    background: Components.DialogRoundedBackground {}

    onTextChanged: __filter()
    // The filter stays on the shared model after a dialog closes: start from this one's text.
    onAboutToShow: __filter()

    delegate: Delegates.RoundedItemDelegate {
        id: delegate

        required property int index
        required property string decoration
        required property string displayName
        required property string shortcut
        // The row's QAction, a type QML cannot name.
        required property var qaction

        icon.name: decoration
        text: displayName

        contentItem: RowLayout {
            spacing: Tessera.Units.smallSpacing

            Delegates.DefaultContentItem {
                itemDelegate: delegate
                Layout.fillWidth: true
            }

            QQC2.Label {
                text: delegate.shortcut
                color: Tessera.Theme.disabledTextColor
            }
        }

        onClicked: {
            // The model drops the row of an action that goes; a row still showing one does
            // nothing rather than reach it.
            const action = delegate.qaction
            if (!action)
                return
            action.trigger()
            root.close()
        }
    }
}
