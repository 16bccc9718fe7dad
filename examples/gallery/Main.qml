pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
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
        stack.clear()
        stack.push(Qt.resolvedUrl("pages/" + file))
    }

    Component.onCompleted: {
        const wanted = root.initialPage.length > 0 ? root.initialPage : (root.galleryPages.length > 0 ? root.galleryPages[0] : "")
        if (wanted.length > 0) {
            const file = wanted.endsWith(".qml") ? wanted : wanted + "Page.qml"
            pageList.currentIndex = root.galleryPages.indexOf(file)
            openPage(file)
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: pageList
            Layout.fillHeight: true
            Layout.preferredWidth: 220
            clip: true
            model: root.galleryPages
            delegate: ItemDelegate {
                required property string modelData
                required property int index
                width: ListView.view.width
                text: root.pageTitle(modelData)
                highlighted: ListView.isCurrentItem
                // The Basic look draws a highlighted row light with the highlighted-text colour.
                palette.highlightedText: root.palette.text
                onClicked: {
                    pageList.currentIndex = index
                    root.openPage(modelData)
                }
            }
        }

        StackView {
            id: stack
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
