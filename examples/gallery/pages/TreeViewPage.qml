pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import org.noven.rowkit
import org.noven.vantile.delegates
import org.noven.vantile.gallery.models

Page {
    title: "Tree view"

    NestedListModel {
        id: tree

        rows: [
            { text: "Documents", iconName: "folder-documents", children: [
                { text: "Letters", iconName: "folder", children: [
                    { text: "To the bank.odt", iconName: "text-x-generic" },
                    { text: "To the school.odt", iconName: "text-x-generic" },
                ] },
                { text: "Budget.ods", iconName: "x-office-spreadsheet" },
            ] },
            { text: "Pictures", iconName: "folder-pictures", children: [
                { text: "Holidays", iconName: "folder", children: [
                    { text: "Beach.jpg", iconName: "image-x-generic" },
                ] },
                { text: "Portrait.png", iconName: "image-x-generic" },
            ] },
            { text: "Music", iconName: "folder-music", children: [
                { text: "Song.ogg", iconName: "audio-x-generic" },
            ] },
            { text: "Notes.txt", iconName: "text-x-generic" },
        ]
    }

    ListView {
        id: view

        anchors.fill: parent
        anchors.margins: 12
        clip: true
        model: NDescendantsProxyModel {
            id: descendants

            model: tree
            Component.onCompleted: {
                toggleChildren(0)
                toggleChildren(1)
            }
        }
        delegate: RoundedTreeDelegate {
            required property var model
            required property string iconName

            text: model.display
            icon.name: iconName
            onClicked: view.currentIndex = index
        }
    }
}
