import QtQuick
import QtQuick.Controls
import org.noven.vantile.private

Page {
    title: I18n.i18nc("@title", "About the gallery")

    Label {
        anchors.centerIn: parent
        text: I18n.i18n("One page per module of the set. Pick a page on the left.")
    }
}
