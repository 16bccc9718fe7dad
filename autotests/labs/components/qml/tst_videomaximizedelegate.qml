import QtQuick
import QtQuick.Controls as QQC2
import QtMultimedia
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.labs.components as Labs

TestCase {
    id: testCase

    name: "VideoMaximizeDelegate"
    width: 800
    height: 600
    visible: true
    when: windowShown

    readonly property url clip: Qt.resolvedUrl("../data/clip.avi")          // 32 x 24, 20 s, silent
    readonly property url tempImage: Qt.resolvedUrl("../data/temp.png")     // 20 x 10

    Component {
        id: pageComponent

        Labs.VideoMaximizeDelegate {
            width: 800
            height: 600
            source: ""
            sourceWidth: 0
            sourceHeight: 0
            tempSource: ""
            caption: ""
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

    // Pages in a plain list view, which gives each its row.
    Component {
        id: listComponent

        ListView {
            property bool pagesAutoPlay: true
            property Tessera.Action sharedPlayAction: null

            width: 400
            height: 300
            orientation: ListView.Horizontal
            model: ListModel {
                ListElement { source: ""; caption: "first" }
                ListElement { source: ""; caption: "second" }
            }
            delegate: Labs.VideoMaximizeDelegate {
                required index
                width: ListView.view.width
                height: ListView.view.height
                tempSource: ""
                sourceWidth: 0
                sourceHeight: 0
                autoPlay: ListView.view.pagesAutoPlay
                playAction: ListView.view.sharedPlayAction
            }
        }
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
    }

    function createPage(properties) {
        const page = createTemporaryObject(pageComponent, testCase, properties || {});
        verify(page);
        return page;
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

    function named(page, name) {
        return findItem(page, item => item.objectName === name);
    }

    function videoItem(page) {
        return findItem(page, item => item instanceof Video);
    }

    function temporaryImage(page) {
        return findItem(videoItem(page), item => item instanceof Image);
    }

    function progressBar(page) {
        return findItem(videoItem(page), item => item instanceof QQC2.ProgressBar);
    }

    function volumePopup(page) {
        // A pop-up is no item: reach it through the button's data.
        const button = named(page, "volumeButton");
        for (let i = 0; i < button.data.length; ++i) {
            if (button.data[i] instanceof QQC2.Popup) {
                return button.data[i];
            }
        }
        return null;
    }

    // The control bar shows while the pointer is over the video.
    // The part of item that lies inside clipper, in item's coordinates.
    function partInside(item, clipper) {
        const topLeft = clipper.mapToItem(item, 0, 0);
        const left = Math.max(0, topLeft.x);
        const top = Math.max(0, topLeft.y);
        const right = Math.min(item.width, topLeft.x + clipper.width);
        const bottom = Math.min(item.height, topLeft.y + clipper.height);
        return Qt.rect(left, top, right - left, bottom - top);
    }

    function showControls(page) {
        const video = videoItem(page);
        mouseMove(video, video.width / 2, 10);
        tryVerify(() => named(page, "controlBar").visible);
    }

    function test_timeString_data() {
        return [
            { tag: "zero", time: 0, text: "00:00:00" },
            { tag: "one of each", time: 3723000, text: "01:02:03" },
            { tag: "hundred hours", time: 100 * 3600000, text: "100:00:00" },
            { tag: "fraction cut", time: 59999, text: "00:00:59" },
            { tag: "ten of each", time: 10 * 3600000 + 10 * 60000 + 10000, text: "10:10:10" },
            { tag: "just under an hour", time: 3599999, text: "00:59:59" },
        ];
    }

    function test_timeString(data) {
        const page = createPage();
        compare(page.getTimeString(data.time), data.text);
    }

    function test_formatTimer_data() {
        return [
            { tag: "zero", time: 0, text: "00" },
            { tag: "nine", time: 9, text: "09" },
            { tag: "ten", time: 10, text: "10" },
            { tag: "hundred", time: 100, text: "100" },
        ];
    }

    function test_formatTimer(data) {
        const page = createPage();
        compare(page.formatTimer(data.time), data.text);
    }

    function test_defaults() {
        const page = createPage();
        compare(page.type, Labs.AlbumModelItem.Video);
        compare(page.autoPlay, false);
        compare(page.autoLoad, false);
        compare(page.padding, Tessera.Units.largeSpacing);
        compare(page.scaleFactor, 1);
        compare(page.playbackState, MediaPlayer.StoppedState);
        verify(page.clip);
        verify(page.downloadAction instanceof Labs.DownloadAction);
        verify(page.playAction instanceof Tessera.Action);
        verify(page.pauseAction instanceof Tessera.Action);
        compare(named(page, "timeLabel").text, "00:00:00/00:00:00");
    }

    function test_download_data() {
        return [
            { tag: "none yet", progress: -1, source: "", button: true, bar: false },
            { tag: "asked", progress: 0, source: "", button: true, bar: false },
            { tag: "half", progress: 50, source: "", button: false, bar: true },
            { tag: "done", progress: 100, source: "", button: false, bar: false },
            { tag: "with a source", progress: -1, source: "clip", button: false, bar: false },
        ];
    }

    function test_download(data) {
        const page = createPage({ sourceWidth: 400, sourceHeight: 300 });
        page.downloadAction.progress = data.progress;
        if (data.source.length > 0) {
            page.source = clip;
        }
        const button = named(page, "downloadButton");
        const bar = progressBar(page);
        compare(button.visible, data.button);
        compare(bar.visible, data.bar);
        compare(bar.from, 0);
        compare(bar.to, 100);
        compare(bar.value, Math.max(data.progress, 0));
        tryCompare(bar, "width", videoItem(page).width * 0.8);
        compare(button.action, page.downloadAction);
        compare(button.display, QQC2.AbstractButton.IconOnly);
        compare(button.icon.width, Tessera.Units.iconSizes.large);
        compare(button.icon.name, "download");
    }

    function test_replacedDownloadAction() {
        const page = createPage({ sourceWidth: 400, sourceHeight: 300 });
        const own = page.downloadAction;
        const replacement = createTemporaryObject(downloadComponent, testCase);
        page.downloadAction = replacement;
        const replaced = spy(replacement, "triggered");
        const original = spy(own, "triggered");

        const button = named(page, "downloadButton");
        tryCompare(videoItem(page), "width", 400);
        mouseClick(button);
        compare(replaced.count, 1);
        compare(original.count, 0);

        // Its progress drives the page.
        replacement.progress = 30;
        verify(!button.visible);
        verify(progressBar(page).visible);
        compare(progressBar(page).value, 30);
    }

    function test_size_data() {
        return [
            { tag: "nothing known", sw: 0, sh: 0, w: 0, h: 0 },
            { tag: "given", sw: 320, sh: 240, w: 320, h: 240 },
            { tag: "given, capped", sw: 2000, sh: 1000, w: 784, h: 584 },
        ];
    }

    function test_size(data) {
        const page = createPage({ sourceWidth: data.sw, sourceHeight: data.sh, padding: 8 });
        const video = videoItem(page);
        tryCompare(video, "width", data.w);
        tryCompare(video, "height", data.h);
        compare(video.x, (page.width - data.w) / 2);
        compare(video.y, (page.height - data.h) / 2);
        verify(video.clip);
    }

    function test_zoom() {
        const page = createPage({ sourceWidth: 400, sourceHeight: 200, padding: 8 });
        const video = videoItem(page);
        page.scaleFactor = 1.5;
        // About the centre: 600 x 300 around 400, 300.
        tryVerify(() => {
            const topLeft = video.mapToItem(page, 0, 0);
            const bottomRight = video.mapToItem(page, video.width, video.height);
            return Math.round(topLeft.x) === 100 && Math.round(topLeft.y) === 150
                && Math.round(bottomRight.x) === 700 && Math.round(bottomRight.y) === 450;
        });
    }

    function test_temporaryImage() {
        const page = createPage({ tempSource: tempImage });
        const temporary = temporaryImage(page);
        tryCompare(temporary, "status", Image.Ready);
        verify(temporary.visible);
        // Nothing known of the video: the image's own size.
        compare(temporary.width, 20);
        compare(temporary.height, 10);

        page.sourceWidth = 300;
        page.sourceHeight = 150;
        compare(temporary.width, 300);
        compare(temporary.height, 150);

        page.source = clip;
        verify(!temporary.visible);
        verify(!named(page, "downloadButton").visible);
    }

    function test_controlBarHover() {
        const page = createPage({ sourceWidth: 400, sourceHeight: 300 });
        const video = videoItem(page);
        const bar = named(page, "controlBar");
        tryCompare(video, "width", 400);
        verify(!bar.visible);
        compare(bar.width, video.width);
        compare(bar.y + bar.height, video.height);

        mouseMove(video, 200, 100);
        tryVerify(() => bar.visible);

        // Leaving keeps it a second longer.
        mouseMove(page, 5, 5);
        const left = Date.now();
        verify(bar.visible);
        tryVerify(() => !bar.visible, 5000);
        verify(Date.now() - left >= 900);
    }

    function test_playButton() {
        const page = createPage({ sourceWidth: 400, sourceHeight: 300 });
        const button = named(page, "playPauseButton");
        compare(button.action, page.playAction);
        compare(button.icon.name, "media-playback-start");
        compare(button.z, 1);

        // A replaced action is the button's.
        const play = createTemporaryObject(actionComponent, testCase);
        const played = spy(play, "triggered");
        page.playAction = play;
        compare(button.action, play);
        showControls(page);
        mouseClick(button);
        compare(played.count, 1);
    }

    function test_volumeButton() {
        const page = createPage({ sourceWidth: 400, sourceHeight: 300 });
        const video = videoItem(page);
        const button = named(page, "volumeButton");
        compare(video.volume, 1);
        compare(button.icon.name, "player-volume");

        // Without the slider ever moved: muted, then full volume.
        showControls(page);
        mouseClick(button);
        compare(video.volume, 0);
        compare(button.icon.name, "player-volume-muted");
        mouseClick(button);
        compare(video.volume, 1);
        compare(button.icon.name, "player-volume");
    }

    function test_volumeSlider() {
        const page = createPage({ sourceWidth: 400, sourceHeight: 300 });
        const video = videoItem(page);
        const button = named(page, "volumeButton");
        const popup = volumePopup(page);
        verify(popup);
        verify(!popup.visible);
        compare(popup.closePolicy, QQC2.Popup.NoAutoClose);
        compare(popup.padding, Tessera.Units.smallSpacing);

        // The pop-up opens while the button is hovered, directly above it.
        button.hoverEnabled = true;
        mouseMove(videoItem(page), 200, 100);
        tryVerify(() => button.visible);
        mouseMove(button, button.width / 2, button.height / 2);
        tryVerify(() => popup.opened);
        compare(popup.y, -popup.height);
        compare(popup.width, button.width);
        const slider = named(popup.contentItem, "volumeSlider");
        compare(slider.orientation, Qt.Vertical);
        compare(slider.from, 0);
        compare(slider.to, 1);
        compare(slider.value, 1);
        compare(slider.implicitHeight, Tessera.Units.gridUnit * 7);

        // Moved to about a third, then muted and unmuted: back to that third.
        mouseClick(slider, slider.width / 2, slider.height * 2 / 3);
        const chosen = slider.value;
        verify(chosen > 0.2 && chosen < 0.5, "volume " + chosen);
        compare(video.volume, chosen);
        mouseClick(button);
        compare(video.volume, 0);
        compare(slider.value, 0);
        mouseClick(button);
        compare(video.volume, chosen);
    }

    function test_volumeToolTip() {
        const page = createPage({ sourceWidth: 400, sourceHeight: 300 });
        const button = named(page, "volumeButton");
        compare(button.QQC2.ToolTip.text, "Volume");
        compare(button.QQC2.ToolTip.delay, Tessera.Units.toolTipDelay);
        compare(button.QQC2.ToolTip.timeout, Tessera.Units.toolTipDelay);

        button.hoverEnabled = true;
        mouseMove(videoItem(page), 200, 100);
        tryVerify(() => button.visible);
        mouseMove(button, button.width / 2, button.height / 2);
        const toolTip = button.QQC2.ToolTip.toolTip;
        tryVerify(() => toolTip.visible && toolTip.text === "Volume");
    }

    function test_mouseTaps_data() {
        return [
            { tag: "right on the video", button: Qt.RightButton, onVideo: true, rightClicks: 1, backgroundClicks: 0 },
            { tag: "left on the video", button: Qt.LeftButton, onVideo: true, rightClicks: 0, backgroundClicks: 1 },
            { tag: "left beside the video", button: Qt.LeftButton, onVideo: false, rightClicks: 0, backgroundClicks: 1 },
            { tag: "right beside the video", button: Qt.RightButton, onVideo: false, rightClicks: 0, backgroundClicks: 0 },
        ];
    }

    function test_mouseTaps(data) {
        const page = createPage({ sourceWidth: 200, sourceHeight: 100 });
        const video = videoItem(page);
        tryCompare(video, "width", 200);
        const rightClicked = spy(page, "itemRightClicked");
        const backgroundClicked = spy(page, "backgroundClicked");

        if (data.onVideo) {
            mouseClick(video, video.width / 2, 10, data.button);
        } else {
            mouseClick(page, 10, 10, data.button);
        }
        compare(rightClicked.count, data.rightClicks);
        compare(backgroundClicked.count, data.backgroundClicks);
    }

    function test_touch() {
        const page = createPage({ sourceWidth: 200, sourceHeight: 100 });
        const video = videoItem(page);
        tryCompare(video, "width", 200);
        const rightClicked = spy(page, "itemRightClicked");
        const backgroundClicked = spy(page, "backgroundClicked");

        touchEvent(video).press(0, video, video.width / 2, 10).commit();
        touchEvent(video).release(0, video, video.width / 2, 10).commit();
        touchEvent(page).press(0, page, 10, 10).commit();
        touchEvent(page).release(0, page, 10, 10).commit();
        compare(rightClicked.count, 0);
        compare(backgroundClicked.count, 0);

        touchEvent(video).press(0, video, video.width / 2, 10).commit();
        rightClicked.wait();
        touchEvent(video).release(0, video, video.width / 2, 10).commit();
        compare(rightClicked.count, 1);
        compare(backgroundClicked.count, 0);
    }

    function test_autoPlay_data() {
        return [
            { tag: "current page", autoPlay: true, row: 0, starts: 1 },
            { tag: "other page", autoPlay: true, row: 1, starts: 0 },
            { tag: "without autoPlay", autoPlay: false, row: 0, starts: 0 },
        ];
    }

    function test_autoPlay(data) {
        const play = createTemporaryObject(actionComponent, testCase);
        const started = spy(play, "triggered");
        const list = createTemporaryObject(listComponent, testCase,
                                           { pagesAutoPlay: data.autoPlay, sharedPlayAction: play });
        tryCompare(list, "count", 2);
        const page = list.itemAtIndex(data.row);
        verify(page);
        compare(page.index, data.row);
        compare(list.currentIndex, 0);
        compare(started.count, 0);

        // The source arrives, e.g. once a download is done.
        list.model.setProperty(data.row, "source", clip.toString());
        compare(page.source, clip.toString());
        compare(started.count, data.starts);

        // Clearing it starts nothing.
        list.model.setProperty(data.row, "source", "");
        compare(started.count, data.starts);
    }

    function test_clip() {
        const page = createPage({ padding: 8 });
        const video = videoItem(page);
        const button = named(page, "playPauseButton");
        const label = named(page, "timeLabel");
        const slider = named(page, "seekSlider");
        page.source = clip;

        // The size comes from the resolution. Wait for the size animation to end exactly:
        // tryCompare's fuzzy comparison already accepts 31.99999.
        tryVerify(() => video.width === 32 && video.height === 24);
        tryCompare(video, "duration", 20000);
        compare(slider.from, 0);
        compare(slider.to, 20000);
        compare(label.text, "00:00:00/00:00:20");

        showControls(page);
        // The bar overflows this small video, which clips it: press the middle of the part of
        // the button inside the video (the button's size is the style's).
        const inside = partInside(button, video);
        verify(inside.width > 0 && inside.height > 0, "the button shows nowhere in the video");
        mouseClick(button, inside.x + inside.width / 2, inside.y + inside.height / 2);
        // The media back end may take a while to start on a busy machine.
        tryCompare(page, "playbackState", MediaPlayer.PlayingState, 20000);
        compare(button.action, page.pauseAction);
        compare(button.icon.name, "media-playback-pause");
        tryVerify(() => video.position > 0);
        tryVerify(() => slider.value > 0);

        mouseClick(button, inside.x + inside.width / 2, inside.y + inside.height / 2);
        tryCompare(page, "playbackState", MediaPlayer.PausedState);
        compare(button.action, page.playAction);
        compare(button.icon.name, "media-playback-start");
        compare(slider.value, video.position);
        compare(label.text, page.getTimeString(video.position) + "/00:00:20");
    }
}
