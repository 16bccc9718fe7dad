pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import Qt.labs.qmlmodels
import org.noven.tessera as Tessera
import org.noven.vantile.private as Private
import org.noven.vantile.components as Components

// A full-window album of images and videos, one page per item of the model, with zoom,
// rotation, caption and save actions for the current page. Arrow buttons move through the
// album with a pointer, swipes with touch input.
AbstractMaximizeComponent {
    id: root

    // A list of AlbumModelItem, or a model with the roles type, source, tempSource, caption,
    // sourceWidth and sourceHeight.
    property var model
    // The item shown on opening; negative leaves the current index as it is.
    property int initialIndex: -1
    property bool showCaption: true
    // Whether the user has hidden the caption.
    property bool hideCaption: false
    // Kept for compatibility; has no effect.
    property bool autoLoad: true
    // Given to the video pages; also starts the page that the arrow buttons move to.
    property bool autoPlay: true
    // When set, the video pages use these instead of their own actions.
    property DownloadAction downloadAction: null
    property Tessera.Action playAction: null
    property Tessera.Action pauseAction: null

    readonly property Item currentItem: listView.currentItem
    // The current page as what it is: an image page or a video page.
    readonly property ImageMaximizeDelegate __imagePage: currentItem as ImageMaximizeDelegate
    readonly property VideoMaximizeDelegate __videoPage: currentItem as VideoMaximizeDelegate
    readonly property var __currentScaleFactor: __imagePage ? __imagePage.scaleFactor
                                                            : (__videoPage ? __videoPage.scaleFactor : 1)
    readonly property string __currentCaption: __imagePage ? __imagePage.caption
                                                           : (__videoPage ? __videoPage.caption : "")
    property alias currentIndex: listView.currentIndex

    // A page reported a right click or a touch long press on its media.
    signal itemRightClicked()
    // The user chose "Save as": the application saves the current item itself.
    signal saveItem()

    // Starts the new current page after a move by the arrow buttons.
    function __startCurrentPage() {
        // Only video pages play.
        const page = root.__videoPage;
        if (root.autoPlay && page && page.playAction) {
            page.playAction.trigger();
        }
    }

    function __move(step) {
        if (root.__imagePage) {
            root.__imagePage.pause();
        } else if (root.__videoPage) {
            root.__videoPage.pause();
        }
        listView.currentIndex += step;
        __startCurrentPage();
    }

    function __setScaleFactor(factor) {
        if (root.__imagePage) {
            root.__imagePage.scaleFactor = factor;
        } else if (root.__videoPage) {
            root.__videoPage.scaleFactor = factor;
        }
    }

    onAboutToShow: {
        if (initialIndex >= 0) {
            listView.currentIndex = initialIndex;
        }
    }

    actions: [
        Tessera.Action {
            text: Private.I18n.i18n("Zoom in")
            icon.name: "zoom-in"
            onTriggered: root.__setScaleFactor(Math.min(root.__currentScaleFactor + 0.25, 3))
        },
        Tessera.Action {
            text: Private.I18n.i18n("Zoom out")
            icon.name: "zoom-out"
            onTriggered: root.__setScaleFactor(Math.max(root.__currentScaleFactor - 0.25, 0.25))
        },
        Tessera.Action {
            text: Private.I18n.i18n("Rotate left")
            icon.name: "object-rotate-left"
            visible: root.__imagePage !== null && root.__imagePage.type === AlbumModelItem.Image
            onTriggered: root.__imagePage.rotationAngle -= 90
        },
        Tessera.Action {
            text: Private.I18n.i18n("Rotate right")
            icon.name: "object-rotate-right"
            visible: root.__imagePage !== null && root.__imagePage.type === AlbumModelItem.Image
            onTriggered: root.__imagePage.rotationAngle += 90
        },
        Tessera.Action {
            text: root.hideCaption ? Private.I18n.i18nc("@action:intoolbar", "Show caption")
                                   : Private.I18n.i18nc("@action:intoolbar", "Hide caption")
            icon.name: "add-subtitle"
            visible: root.showCaption && root.__currentCaption.length > 0
            onTriggered: root.hideCaption = !root.hideCaption
        },
        Tessera.Action {
            text: Private.I18n.i18n("Save as")
            icon.name: "document-save"
            onTriggered: root.saveItem()
        }
    ]

    content: ListView {
        id: listView

        orientation: ListView.Horizontal
        clip: true
        model: root.model
        interactive: Tessera.Settings.hasTransientTouchInput && count > 1
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        focus: true
        keyNavigationEnabled: true
        keyNavigationWraps: false

        delegate: DelegateChooser {
            role: "type"

            DelegateChoice {
                roleValue: AlbumModelItem.Image

                ImageMaximizeDelegate {
                    width: ListView.view.width
                    height: ListView.view.height

                    onItemRightClicked: root.itemRightClicked()
                    onBackgroundClicked: root.close()
                }
            }

            DelegateChoice {
                roleValue: AlbumModelItem.Video

                VideoMaximizeDelegate {
                    id: videoPage

                    required index

                    width: ListView.view.width
                    height: ListView.view.height
                    autoPlay: root.autoPlay

                    onItemRightClicked: root.itemRightClicked()
                    onBackgroundClicked: root.close()

                    // The album's actions while it has them; the page's own otherwise.
                    Binding {
                        target: videoPage
                        property: "downloadAction"
                        value: root.downloadAction
                        when: root.downloadAction !== null
                        restoreMode: Binding.RestoreBindingOrValue
                    }
                    Binding {
                        target: videoPage
                        property: "playAction"
                        value: root.playAction
                        when: root.playAction !== null
                        restoreMode: Binding.RestoreBindingOrValue
                    }
                    Binding {
                        target: videoPage
                        property: "pauseAction"
                        value: root.pauseAction
                        when: root.pauseAction !== null
                        restoreMode: Binding.RestoreBindingOrValue
                    }
                }
            }
        }

        Components.FloatingButton {
            objectName: "previousButton"
            anchors.left: parent.left
            anchors.leftMargin: Tessera.Units.largeSpacing
            anchors.verticalCenter: parent.verticalCenter
            icon.name: "arrow-left"
            Accessible.name: Private.I18n.i18n("Previous image")
            visible: !Tessera.Settings.hasTransientTouchInput && listView.currentIndex > 0
            Keys.forwardTo: [listView]
            onClicked: root.__move(-1)
        }

        Components.FloatingButton {
            objectName: "nextButton"
            anchors.right: parent.right
            anchors.rightMargin: Tessera.Units.largeSpacing
            anchors.verticalCenter: parent.verticalCenter
            icon.name: "arrow-right"
            Accessible.name: Private.I18n.i18n("Next image")
            visible: !Tessera.Settings.hasTransientTouchInput && listView.currentIndex < listView.count - 1
            Keys.forwardTo: [listView]
            onClicked: root.__move(1)
        }
    }

    // Without a caption to show the footer is taken away, so that its holder collapses and
    // the pages take the height: a hidden footer would leave an empty band.
    footer: __captionShown ? captionBar : null

    readonly property bool __captionShown: root.showCaption && root.__currentCaption.length > 0 && !root.hideCaption

    readonly property QQC2.Control __captionBar: QQC2.Control {
        id: captionBar

        visible: root.__captionShown
        leftPadding: Private.SafeArea.margins.left
        rightPadding: Private.SafeArea.margins.right
        bottomPadding: Private.SafeArea.margins.bottom
        topPadding: 0

        background: Rectangle {
            color: Tessera.Theme.alternateBackgroundColor

            Tessera.Separator {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.top
                height: 1
            }
        }

        // Held by a property of its own, so that the scroll view can name the label.
        readonly property QQC2.ScrollView __scrollView: QQC2.ScrollView {
            QQC2.ScrollBar.vertical.policy: QQC2.ScrollBar.AlwaysOn
            QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AsNeeded
            contentWidth: captionLabel.width - captionLabel.padding * 2

            Flickable {
                width: root.width
                height: parent ? parent.height : 0
                contentWidth: captionLabel.width
                contentHeight: captionLabel.height

                Tessera.SelectableLabel {
                    id: captionLabel

                    objectName: "captionLabel"
                    text: root.__currentCaption
                    wrapMode: Text.WordWrap
                    padding: Tessera.Units.largeSpacing
                    width: root.width - padding * 2
                }
            }
        }

        contentItem: __scrollView
    }
}
