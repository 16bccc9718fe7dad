pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.tessera as Tessera

// The framework's application window, so that what a page opens as a page of the window's
// page stack (the form combo box's list, for one) has a stack to go on.
Tessera.ApplicationWindow {
    id: root

    width: 1000
    height: 720
    visible: true
    title: "Vantile Gallery"

    // The page documents (file names) and the page to open first, given by the program.
    required property var galleryPages
    required property string initialPage

    function pageTitle(file) {
        return file.replace(/Page\.qml$/, "").replace(/\.qml$/, "")
    }

    function openPage(file) {
        pageList.currentIndex = root.galleryPages.indexOf(file)
        stack.clear()
        stack.push(Qt.resolvedUrl("pages/" + file))
    }

    Component.onCompleted: {
        const wanted = root.initialPage.length > 0 ? root.initialPage : (root.galleryPages.length > 0 ? root.galleryPages[0] : "")
        if (wanted.length > 0)
            openPage(wanted.endsWith(".qml") ? wanted : wanted + "Page.qml")
    }

    pageStack.initialPage: RowLayout {
        objectName: "galleryContent"
        spacing: 0
        // Right to left when the application is (-reverse).
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        ListView {
            id: pageList

            objectName: "pageList"
            Layout.fillHeight: true
            Layout.preferredWidth: 220
            clip: true
            model: root.galleryPages
            // The selected page stays in view, however it was chosen; once the list is laid out,
            // so that it scrolls no further than it needs to.
            function keepCurrentInView() {
                if (currentIndex >= 0)
                    positionViewAtIndex(currentIndex, ListView.Contain)
            }
            onCurrentIndexChanged: Qt.callLater(keepCurrentInView)
            onHeightChanged: Qt.callLater(keepCurrentInView)
            delegate: ItemDelegate {
                required property string modelData
                required property int index
                width: ListView.view.width
                text: root.pageTitle(modelData)
                highlighted: ListView.isCurrentItem
                // The Basic look draws a highlighted row light with the highlighted-text colour.
                palette.highlightedText: root.palette.text
                onClicked: root.openPage(modelData)
            }
        }

        StackView {
            id: stack
            objectName: "pageView"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
