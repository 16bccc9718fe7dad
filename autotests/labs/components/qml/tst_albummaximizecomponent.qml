import QtQuick
import QtQuick.Controls as QQC2
import QtMultimedia
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.labs.components as Labs

TestCase {
    id: testCase

    name: "AlbumMaximizeComponent"
    width: 800
    height: 600
    // The album lies on this window's overlay.
    visible: true
    when: windowShown

    readonly property url wideImage: Qt.resolvedUrl("../data/wide.png")
    readonly property url smallImage: Qt.resolvedUrl("../data/small.png")
    readonly property url animatedImage: Qt.resolvedUrl("../data/anim.gif")
    readonly property url clip: Qt.resolvedUrl("../data/clip.avi")

    // Five items: image, image without caption, video without source yet, animated image, image.
    readonly property list<Labs.AlbumModelItem> items: [
        Labs.AlbumModelItem {
            source: testCase.wideImage
            caption: "A wide picture"
            sourceWidth: 1000
            sourceHeight: 500
        },
        Labs.AlbumModelItem {
            source: testCase.smallImage
        },
        Labs.AlbumModelItem {
            type: Labs.AlbumModelItem.Video
            caption: "A clip"
            sourceWidth: 320
            sourceHeight: 240
        },
        Labs.AlbumModelItem {
            source: testCase.animatedImage
            caption: "Moving"
        },
        Labs.AlbumModelItem {
            source: testCase.smallImage
            caption: "The last one"
        }
    ]

    readonly property list<Labs.AlbumModelItem> singleItem: [
        Labs.AlbumModelItem {
            source: testCase.smallImage
            caption: "Alone"
        }
    ]

    Component {
        id: albumComponent
        Labs.AlbumMaximizeComponent {}
    }

    Component {
        id: listModelComponent

        ListModel {
            ListElement { type: 0; source: ""; tempSource: ""; caption: "picture"; sourceWidth: 100; sourceHeight: 50 }
            ListElement { type: 1; source: ""; tempSource: ""; caption: "video"; sourceWidth: 320; sourceHeight: 240 }
        }
    }

    Component {
        id: actionComponent
        Tessera.Action {}
    }

    Component {
        id: downloadComponent
        Labs.DownloadAction {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: warmUpComponent
        Video {}
    }

    function initTestCase() {
        // The first player of the process tells once that there is no sound server.
        warmUpComponent.createObject(testCase).destroy();
    }

    function init() {
        failOnWarning(/.?/);
        Tessera.Settings.hasTransientTouchInput = false;
    }

    function cleanup() {
        Tessera.Settings.hasTransientTouchInput = false;
    }

    function openAlbum(properties) {
        const album = createTemporaryObject(albumComponent, testCase, Object.assign({ model: items }, properties || {}));
        verify(album);
        album.open();
        tryCompare(album, "opened", true);
        tryVerify(() => album.currentItem !== null);
        return album;
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function findItem(item, predicate) {
        if (predicate(item)) {
            return item;
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], predicate);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function listView(album) {
        return album.content;
    }

    function named(album, name) {
        return findItem(album.contentItem, item => item.objectName === name);
    }

    function action(album, text) {
        for (let i = 0; i < album.actions.length; ++i) {
            if (album.actions[i].text === text) {
                return album.actions[i];
            }
        }
        return null;
    }

    function test_listSettings() {
        const album = openAlbum();
        const list = listView(album);
        compare(list.orientation, ListView.Horizontal);
        verify(list.clip);
        compare(list.model, items);
        compare(list.count, 5);
        compare(list.snapMode, ListView.SnapOneItem);
        compare(list.highlightRangeMode, ListView.StrictlyEnforceRange);
        compare(list.highlightMoveDuration, 0);
        verify(list.keyNavigationEnabled);
        verify(!list.keyNavigationWraps);
        tryVerify(() => list.activeFocus);
        compare(album.currentItem.width, list.width);
        compare(album.currentItem.height, list.height);
        compare(list.width, album.width);
    }

    function test_swiping_data() {
        return [
            { tag: "pointer", touch: false, single: false, interactive: false },
            { tag: "touch", touch: true, single: false, interactive: true },
            { tag: "touch, one item", touch: true, single: true, interactive: false },
        ];
    }

    function test_swiping(data) {
        Tessera.Settings.hasTransientTouchInput = data.touch;
        const album = openAlbum({ model: data.single ? singleItem : items });
        compare(listView(album).interactive, data.interactive);
    }

    function test_actions() {
        const album = openAlbum();
        const expected = [
            { text: "Zoom in", icon: "zoom-in" },
            { text: "Zoom out", icon: "zoom-out" },
            { text: "Rotate left", icon: "object-rotate-left" },
            { text: "Rotate right", icon: "object-rotate-right" },
            { text: "Hide caption", icon: "add-subtitle" },
            { text: "Save as", icon: "document-save" },
        ];
        compare(album.actions.length, expected.length);
        for (let i = 0; i < expected.length; ++i) {
            compare(album.actions[i].text, expected[i].text);
            compare(album.actions[i].icon.name, expected[i].icon);
            verify(album.actions[i].visible);
        }
    }

    function test_zoom() {
        const album = openAlbum();
        const zoomIn = action(album, "Zoom in");
        const zoomOut = action(album, "Zoom out");
        const page = album.currentItem;
        for (const expected of [1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3, 3]) {
            zoomIn.trigger();
            compare(page.scaleFactor, expected);
        }
        page.scaleFactor = 1;
        for (const expected of [0.75, 0.5, 0.25, 0.25]) {
            zoomOut.trigger();
            compare(page.scaleFactor, expected);
        }
    }

    function test_rotation() {
        const album = openAlbum();
        const page = album.currentItem;
        const image = findItem(page, item => item instanceof AnimatedImage);
        for (const expected of [90, 180, 270, 360]) {
            action(album, "Rotate right").trigger();
            compare(page.rotationAngle, expected);
        }
        // Upright again, the box unswapped.
        tryCompare(image, "width", page.width - 2 * page.padding);
        tryCompare(image, "height", Math.min(500, page.height - 2 * page.padding));

        page.rotationAngle = 0;
        action(album, "Rotate left").trigger();
        compare(page.rotationAngle, -90);
    }

    function test_videoPage() {
        const album = openAlbum({ initialIndex: 2 });
        const page = album.currentItem;
        compare(page.type, Labs.AlbumModelItem.Video);
        verify(!action(album, "Rotate left").visible);
        verify(!action(album, "Rotate right").visible);
        verify(action(album, "Zoom in").visible);
        action(album, "Zoom in").trigger();
        compare(page.scaleFactor, 1.25);
        verify(action(album, "Save as").visible);
    }

    function test_caption() {
        const album = openAlbum();
        const list = listView(album);
        const captionAction = action(album, "Hide caption");
        const label = findItem(album.footer, item => item.objectName === "captionLabel");
        compare(label.text, "A wide picture");
        compare(label.wrapMode, Text.WordWrap);
        compare(label.padding, Tessera.Units.largeSpacing);
        const holder = album.footer.parent;
        verify(holder.visible);
        tryCompare(list, "height", album.height - album.contentItem.children[0].height - holder.height);

        // Hidden by the user.
        captionAction.trigger();
        verify(album.hideCaption);
        compare(captionAction.text, "Show caption");
        verify(!holder.visible);
        tryCompare(list, "height", album.height - album.contentItem.children[0].height);
        captionAction.trigger();
        verify(!album.hideCaption);
        compare(captionAction.text, "Hide caption");
        verify(holder.visible);

        // An item without caption: no action and no band under the picture.
        album.currentIndex = 1;
        compare(album.currentItem.caption, "");
        verify(!captionAction.visible);
        verify(!holder.visible);
        tryCompare(list, "height", album.height - album.contentItem.children[0].height);

        // Captions switched off altogether.
        album.currentIndex = 0;
        verify(captionAction.visible);
        album.showCaption = false;
        verify(!captionAction.visible);
        verify(!holder.visible);
        tryCompare(list, "height", album.height - album.contentItem.children[0].height);
    }

    function test_save() {
        const album = openAlbum();
        const saved = spy(album, "saveItem");
        action(album, "Save as").trigger();
        compare(saved.count, 1);
    }

    function test_arrowButtons_data() {
        return [
            { tag: "first", index: 0, touch: false, previous: false, next: true },
            { tag: "middle", index: 2, touch: false, previous: true, next: true },
            { tag: "last", index: 4, touch: false, previous: true, next: false },
            { tag: "touch", index: 2, touch: true, previous: false, next: false },
        ];
    }

    function test_arrowButtons(data) {
        Tessera.Settings.hasTransientTouchInput = data.touch;
        const album = openAlbum({ initialIndex: data.index });
        const previous = named(album, "previousButton");
        const next = named(album, "nextButton");
        compare(previous.visible, data.previous);
        compare(next.visible, data.next);
        compare(previous.icon.name, "arrow-left");
        compare(next.icon.name, "arrow-right");
        compare(previous.Accessible.name, "Previous image");
        compare(next.Accessible.name, "Next image");
    }

    function test_arrowButtonsMove() {
        const album = openAlbum({ initialIndex: 3 });
        const list = listView(album);
        const next = named(album, "nextButton");
        const previous = named(album, "previousButton");
        // Vertically centred, at the list's edges.
        compare(next.y + next.height / 2, list.height / 2);
        compare(next.x + next.width, list.width - Tessera.Units.largeSpacing);
        compare(previous.x, Tessera.Units.largeSpacing);

        mouseClick(next);
        compare(album.currentIndex, 4);
        verify(!next.visible);
        mouseClick(previous);
        mouseClick(previous);
        compare(album.currentIndex, 2);
    }

    function test_keys() {
        const album = openAlbum({ initialIndex: 3 });
        tryVerify(() => listView(album).activeFocus);
        keyClick(Qt.Key_Right);
        compare(album.currentIndex, 4);
        // No wrapping at the ends.
        keyClick(Qt.Key_Right);
        compare(album.currentIndex, 4);
        album.currentIndex = 0;
        keyClick(Qt.Key_Left);
        compare(album.currentIndex, 0);
        keyClick(Qt.Key_Right);
        compare(album.currentIndex, 1);
    }

    function test_initialIndex_data() {
        return [
            { tag: "third", initial: 2, current: 3, expected: 2 },
            { tag: "negative keeps the list's", initial: -1, current: 3, expected: 3 },
        ];
    }

    function test_initialIndex(data) {
        const album = createTemporaryObject(albumComponent, testCase, { model: items, initialIndex: data.initial });
        tryCompare(listView(album), "count", 5);
        album.currentIndex = data.current;
        album.open();
        tryCompare(album, "opened", true);
        compare(album.currentIndex, data.expected);
        compare(album.currentItem.source, items[data.expected].source.toString());
    }

    function test_resizeKeepsThePage() {
        const album = openAlbum({ initialIndex: 3 });
        const list = listView(album);
        album.width = 500;
        tryCompare(list, "width", 500);
        compare(album.currentIndex, 3);
        tryCompare(list, "contentX", list.currentItem.x);
        album.width = testCase.width;
        tryCompare(list, "width", testCase.width);
        compare(album.currentIndex, 3);
        tryCompare(list, "contentX", list.currentItem.x);
    }

    function test_rightClick() {
        const album = openAlbum();
        const rightClicked = spy(album, "itemRightClicked");
        const image = findItem(album.currentItem, item => item instanceof AnimatedImage);
        tryVerify(() => image.height > 100);
        mouseClick(image, image.width / 2, image.height / 2, Qt.RightButton);
        compare(rightClicked.count, 1);
        verify(album.opened);
    }

    function test_backgroundClickCloses() {
        const album = openAlbum({ initialIndex: 1 });
        const page = album.currentItem;
        mouseClick(page, 10, 10);
        tryCompare(album, "visible", false);
        compare(album.model, items);
        compare(album.currentIndex, 1);

        // Open again where it was.
        album.open();
        tryCompare(album, "opened", true);
        compare(album.currentIndex, 1);
    }

    function test_listModel() {
        const model = createTemporaryObject(listModelComponent, testCase);
        const album = openAlbum({ model: model });
        compare(listView(album).count, 2);
        compare(album.currentItem.type, Labs.AlbumModelItem.Image);
        compare(album.currentItem.caption, "picture");
        compare(album.currentItem.sourceWidth, 100);
        album.currentIndex = 1;
        compare(album.currentItem.type, Labs.AlbumModelItem.Video);
        compare(album.currentItem.caption, "video");
        compare(album.currentItem.sourceHeight, 240);
        compare(album.currentItem.index, 1);
    }

    function test_videoPageActions() {
        const album = openAlbum({ initialIndex: 2, autoPlay: false });
        const page = album.currentItem;
        const ownDownload = page.downloadAction;
        const ownPlay = page.playAction;
        const ownPause = page.pauseAction;
        compare(page.autoPlay, false);
        album.autoPlay = true;
        compare(page.autoPlay, true);
        compare(page.index, 2);

        const download = createTemporaryObject(downloadComponent, testCase);
        const play = createTemporaryObject(actionComponent, testCase);
        const pause = createTemporaryObject(actionComponent, testCase);
        album.downloadAction = download;
        album.playAction = play;
        album.pauseAction = pause;
        compare(page.downloadAction, download);
        compare(page.playAction, play);
        compare(page.pauseAction, pause);

        // Cleared, the page has its own again.
        album.downloadAction = null;
        album.playAction = null;
        album.pauseAction = null;
        compare(page.downloadAction, ownDownload);
        compare(page.playAction, ownPlay);
        compare(page.pauseAction, ownPause);
    }

    function test_actionsGivenFirst() {
        // Set before the pages exist.
        const play = createTemporaryObject(actionComponent, testCase);
        const album = openAlbum({ initialIndex: 2, playAction: play });
        compare(album.currentItem.playAction, play);
    }

    function test_moveStartsVideo_data() {
        return [
            { tag: "next to a video", autoPlay: true, from: 1, button: "nextButton", starts: 1 },
            { tag: "previous to a video", autoPlay: true, from: 3, button: "previousButton", starts: 1 },
            { tag: "without autoPlay", autoPlay: false, from: 1, button: "nextButton", starts: 0 },
            { tag: "from the video to an image", autoPlay: true, from: 2, button: "nextButton", starts: 0 },
        ];
    }

    function test_moveStartsVideo(data) {
        const play = createTemporaryObject(actionComponent, testCase);
        const started = spy(play, "triggered");
        const album = openAlbum({ initialIndex: data.from, autoPlay: data.autoPlay, playAction: play });
        mouseClick(named(album, data.button));
        compare(started.count, data.starts);
    }

    function test_moveFromVideoPauses() {
        const album = openAlbum({ initialIndex: 2 });
        const page = album.currentItem;
        page.source = clip;
        page.play();
        tryCompare(page, "playbackState", MediaPlayer.PlayingState);
        mouseClick(named(album, "nextButton"));
        compare(album.currentIndex, 3);
        tryCompare(page, "playbackState", MediaPlayer.PausedState);
    }
}
