pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.labs.components as Labs

QQC2.Page {
    id: page

    title: I18n.i18nc("@title", "Media viewer")

    // The album, made on its first opening (every video page holds a media player), then kept.
    property Labs.AlbumMaximizeComponent album: null

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Tessera.Units.largeSpacing
        spacing: Tessera.Units.largeSpacing

        Tessera.Heading {
            text: I18n.i18nc("@title:group", "Full-window image")
        }

        QQC2.Label {
            text: I18n.i18n("The viewer covers the window: zoom and turn the picture from the header, close it with the button, Escape or a click beside the picture.")
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        QQC2.Button {
            objectName: "openImageViewer"
            text: I18n.i18nc("@action:button", "Open the picture")
            icon.name: "view-preview"
            onClicked: imageViewer.open()
        }

        Tessera.Heading {
            text: I18n.i18nc("@title:group", "Album")
        }

        QQC2.Label {
            text: I18n.i18n("Pictures, an animated picture and a clip: move with the arrow buttons or keys, download the clip to play it.")
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        QQC2.Button {
            objectName: "openAlbum"
            text: I18n.i18nc("@action:button", "Open the album")
            icon.name: "view-list-icons"
            onClicked: {
                if (!page.album) {
                    page.album = albumComponent.createObject(page) as Labs.AlbumMaximizeComponent;
                }
                page.album.open();
            }
        }

        QQC2.Label {
            id: albumReport
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
        }

        Tessera.Heading {
            text: I18n.i18nc("@title:group", "Download action")
        }

        RowLayout {
            spacing: Tessera.Units.mediumSpacing
            Layout.fillWidth: true

            QQC2.Button {
                action: fakeDownload
            }

            QQC2.ProgressBar {
                from: 0
                to: 100
                value: Math.max(fakeDownload.progress, 0)
                Layout.fillWidth: true
            }

            QQC2.Label {
                text: fakeDownload.completed ? I18n.i18nc("@info", "Done")
                    : fakeDownload.started ? I18n.i18nc("@info", "%1 %", Math.round(fakeDownload.progress))
                    : I18n.i18nc("@info", "Not started")
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    // Fetches nothing: a timer stands in for the application's download.
    Labs.DownloadAction {
        id: fakeDownload

        enabled: !progressTimer.running
        onTriggered: {
            progress = 0;
            progressTimer.start();
        }
    }

    Timer {
        id: progressTimer

        interval: 100
        repeat: true
        onTriggered: {
            fakeDownload.progress = Math.min(fakeDownload.progress + 4, 100);
            if (fakeDownload.completed) {
                stop();
            }
        }
    }

    Tessera.Action {
        id: zoomInAction
        text: I18n.i18n("Zoom in")
        icon.name: "zoom-in"
        onTriggered: imagePage.scaleFactor = Math.min(imagePage.scaleFactor + 0.25, 3)
    }

    Tessera.Action {
        id: zoomOutAction
        text: I18n.i18n("Zoom out")
        icon.name: "zoom-out"
        onTriggered: imagePage.scaleFactor = Math.max(imagePage.scaleFactor - 0.25, 0.25)
    }

    Tessera.Action {
        id: rotateLeftAction
        text: I18n.i18n("Rotate left")
        icon.name: "object-rotate-left"
        onTriggered: imagePage.rotationAngle -= 90
    }

    Tessera.Action {
        id: rotateRightAction
        text: I18n.i18n("Rotate right")
        icon.name: "object-rotate-right"
        onTriggered: imagePage.rotationAngle += 90
    }

    Labs.AbstractMaximizeComponent {
        id: imageViewer

        title: "dusk.jpg"
        subtitle: I18n.i18nc("@info image size", "%1 × %2 pixels", 960, 640)
        actions: [zoomInAction, zoomOutAction, rotateLeftAction, rotateRightAction, fakeDownload]

        leading: Labs.Avatar {
            implicitWidth: Tessera.Units.iconSizes.medium
            implicitHeight: Tessera.Units.iconSizes.medium
            name: "Alex Doe"
        }

        content: Labs.ImageMaximizeDelegate {
            id: imagePage

            source: Qt.resolvedUrl("../media/dusk.jpg")
            tempSource: Qt.resolvedUrl("../media/dusk-thumbnail.jpg")
            sourceWidth: 960
            sourceHeight: 640
            caption: I18n.i18n("Dusk over the hills, the moon rising in the east.")

            onBackgroundClicked: imageViewer.close()
        }

        footer: QQC2.Control {
            padding: Tessera.Units.largeSpacing

            background: Rectangle {
                color: Tessera.Theme.alternateBackgroundColor
            }

            contentItem: RowLayout {
                spacing: Tessera.Units.largeSpacing

                QQC2.Label {
                    text: imagePage.caption
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }

                QQC2.ProgressBar {
                    visible: fakeDownload.started && !fakeDownload.completed
                    from: 0
                    to: 100
                    value: fakeDownload.progress
                }
            }
        }
    }

    // Filled here: a list element holds no resolved URL.
    ListModel {
        id: albumModel

        Component.onCompleted: append([
            {
                type: Labs.AlbumModelItem.Image,
                source: Qt.resolvedUrl("../media/dusk.jpg").toString(),
                tempSource: Qt.resolvedUrl("../media/dusk-thumbnail.jpg").toString(),
                caption: I18n.i18n("Dusk over the hills, the moon rising in the east."),
                sourceWidth: 960,
                sourceHeight: 640,
            },
            {
                type: Labs.AlbumModelItem.Image,
                source: Qt.resolvedUrl("../media/orbit.gif").toString(),
                tempSource: "",
                caption: "orbit.gif",
                sourceWidth: 0,
                sourceHeight: 0,
            },
            {
                type: Labs.AlbumModelItem.Video,
                source: "",
                tempSource: Qt.resolvedUrl("../media/sweep-thumbnail.png").toString(),
                caption: I18n.i18n("A bar sweeping across: download it first."),
                sourceWidth: 400,
                sourceHeight: 240,
            },
        ])
    }

    // The clip "downloads" in three seconds, then the album gets its source.
    Labs.DownloadAction {
        id: clipDownload

        onTriggered: {
            if (!clipTimer.running && !completed) {
                progress = 0;
                clipTimer.start();
            }
        }
    }

    Timer {
        id: clipTimer

        interval: 100
        repeat: true
        onTriggered: {
            clipDownload.progress = Math.min(clipDownload.progress + 4, 100);
            if (clipDownload.completed) {
                stop();
                albumModel.setProperty(2, "source", Qt.resolvedUrl("../media/sweep.avi").toString());
            }
        }
    }

    Component {
        id: albumComponent

        Labs.AlbumMaximizeComponent {
            model: albumModel
            downloadAction: clipDownload
            initialIndex: 0

            onSaveItem: albumReport.text = I18n.i18nc("@info", "Save %1 as…", albumModel.get(currentIndex).caption)
            onItemRightClicked: albumReport.text = I18n.i18nc("@info", "Context menu for %1", albumModel.get(currentIndex).caption)
        }
    }
}
