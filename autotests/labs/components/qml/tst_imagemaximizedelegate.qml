import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.labs.components as Labs

TestCase {
    id: testCase

    name: "ImageMaximizeDelegate"
    width: 800
    height: 600
    visible: true
    when: windowShown

    readonly property url wideImage: Qt.resolvedUrl("../data/wide.png")       // 1000 x 500
    readonly property url smallImage: Qt.resolvedUrl("../data/small.png")     // 40 x 30
    readonly property url tempImage: Qt.resolvedUrl("../data/temp.png")       // 20 x 10
    readonly property url animatedImage: Qt.resolvedUrl("../data/anim.gif")   // 16 x 16, 3 frames

    Component {
        id: pageComponent

        Labs.ImageMaximizeDelegate {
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
        id: spyComponent
        SignalSpy {}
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

    function imageItem(page) {
        for (let i = 0; i < page.children.length; ++i) {
            if (page.children[i] instanceof AnimatedImage) {
                return page.children[i];
            }
        }
        return null;
    }

    function temporaryImage(page) {
        const image = imageItem(page);
        for (let i = 0; i < image.children.length; ++i) {
            if (image.children[i] instanceof Image) {
                return image.children[i];
            }
        }
        return null;
    }

    function busyIndicator(page) {
        for (let i = 0; i < page.children.length; ++i) {
            if (page.children[i] instanceof QQC2.BusyIndicator) {
                return page.children[i];
            }
        }
        return null;
    }

    function test_defaults() {
        const page = createPage();
        compare(page.type, Labs.AlbumModelItem.Image);
        compare(page.padding, Tessera.Units.largeSpacing);
        compare(page.scaleFactor, 1);
        compare(page.rotationAngle, 0);
        verify(page.clip);

        const image = imageItem(page);
        compare(image.fillMode, Image.PreserveAspectFit);
        verify(image.clip);
        verify(image.autoTransform);
    }

    // A 800 x 600 page with padding 8 leaves at most 784 x 584 for the image.
    function test_size_data() {
        return [
            { tag: "given, upright", source: wideImage, sw: 1000, sh: 500, angle: 0, w: 784, h: 500 },
            { tag: "given, 90", source: wideImage, sw: 1000, sh: 500, angle: 90, w: 500, h: 784 },
            { tag: "given, -90", source: wideImage, sw: 1000, sh: 500, angle: -90, w: 500, h: 784 },
            { tag: "given, 180", source: wideImage, sw: 1000, sh: 500, angle: 180, w: 784, h: 500 },
            { tag: "given, -180", source: wideImage, sw: 1000, sh: 500, angle: -180, w: 784, h: 500 },
            { tag: "given, 270", source: wideImage, sw: 1000, sh: 500, angle: 270, w: 500, h: 784 },
            { tag: "given, 360", source: wideImage, sw: 1000, sh: 500, angle: 360, w: 784, h: 500 },
            { tag: "given, not loaded", source: "", sw: 1000, sh: 500, angle: 0, w: 784, h: 500 },
            { tag: "given sizes win over the natural ones", source: wideImage, sw: 100, sh: 50, angle: 0, w: 100, h: 50 },
            { tag: "given height capped", source: smallImage, sw: 300, sh: 2000, angle: 0, w: 300, h: 584 },
            { tag: "natural, capped", source: wideImage, sw: 0, sh: 0, angle: 0, w: 784, h: 500 },
            { tag: "natural, 90", source: wideImage, sw: 0, sh: 0, angle: 90, w: 500, h: 784 },
            { tag: "natural, small", source: smallImage, sw: 0, sh: 0, angle: 0, w: 40, h: 30 },
            { tag: "natural width, given height", source: smallImage, sw: 0, sh: 100, angle: 0, w: 40, h: 100 },
            { tag: "nothing known", source: "", sw: 0, sh: 0, angle: 0, w: 0, h: 0 },
        ];
    }

    function test_size(data) {
        const page = createPage({ source: data.source, sourceWidth: data.sw, sourceHeight: data.sh,
                                  rotationAngle: data.angle, padding: 8 });
        const image = imageItem(page);
        tryCompare(image, "width", data.w);
        tryCompare(image, "height", data.h);
        // Centred in the page.
        compare(image.x, (page.width - data.w) / 2);
        compare(image.y, (page.height - data.h) / 2);
    }

    function test_turningSwapsTheBox() {
        const page = createPage({ source: wideImage, sourceWidth: 1000, sourceHeight: 500, padding: 8 });
        const image = imageItem(page);
        const steps = [[90, 500, 784], [180, 784, 500], [270, 500, 784], [360, 784, 500], [270, 500, 784]];
        for (const [angle, w, h] of steps) {
            page.rotationAngle = angle;
            tryCompare(image, "width", w);
            tryCompare(image, "height", h);
        }
    }

    function test_pageSizeChange() {
        const page = createPage({ source: wideImage, sourceWidth: 1000, sourceHeight: 500, padding: 8 });
        const image = imageItem(page);
        tryCompare(image, "width", 784);
        page.width = 500;
        tryCompare(image, "width", 484);
        page.padding = 0;
        tryCompare(image, "width", 500);
    }

    function cornersOnPage(page) {
        const image = imageItem(page);
        return [[0, 0], [image.width, 0], [image.width, image.height], [0, image.height]]
            .map(([x, y]) => image.mapToItem(page, x, y))
            .map(p => [Math.round(p.x), Math.round(p.y)]);
    }

    function test_turnThenZoom_data() {
        // The item's corners top left, top right, bottom right, bottom left, on the page.
        // The item's box is 784 x 500 upright, 500 x 784 turned; its centre stays at 400, 300.
        return [
            { tag: "upright", angle: 0, scale: 1, corners: [[8, 50], [792, 50], [792, 550], [8, 550]] },
            { tag: "zoomed", angle: 0, scale: 0.5, corners: [[204, 175], [596, 175], [596, 425], [204, 425]] },
            { tag: "right, zoomed", angle: 90, scale: 0.5, corners: [[596, 175], [596, 425], [204, 425], [204, 175]] },
            { tag: "left, zoomed in", angle: -90, scale: 2, corners: [[-384, 800], [-384, -200], [1184, -200], [1184, 800]] },
            { tag: "half, zoomed", angle: 180, scale: 0.5, corners: [[596, 425], [204, 425], [204, 175], [596, 175]] },
        ];
    }

    function test_turnThenZoom(data) {
        const page = createPage({ source: wideImage, sourceWidth: 1000, sourceHeight: 500, padding: 8 });
        page.rotationAngle = data.angle;
        page.scaleFactor = data.scale;
        const expected = JSON.stringify(data.corners);
        tryVerify(() => JSON.stringify(cornersOnPage(page)) === expected, 5000, "corners at " + expected);
    }

    function test_temporaryImage() {
        const page = createPage({ tempSource: tempImage });
        const temporary = temporaryImage(page);
        const busy = busyIndicator(page);
        compare(temporary.status, Image.Ready);
        verify(temporary.visible);
        verify(!busy.visible);
        // Nothing known of the image: the temporary image's own size.
        compare(temporary.width, 20);
        compare(temporary.height, 10);

        // Given sizes size it.
        page.sourceWidth = 300;
        page.sourceHeight = 150;
        compare(temporary.width, 300);
        compare(temporary.height, 150);

        // Once the image is ready the temporary one hides, although it loaded first.
        page.source = wideImage;
        tryCompare(imageItem(page), "status", Image.Ready);
        verify(!temporary.visible);
        verify(!busy.visible);
    }

    function test_busyIndicator() {
        const page = createPage();
        const busy = busyIndicator(page);
        verify(busy.visible);
        verify(busy.running);
        compare(imageItem(page).width, 0);
        compare(imageItem(page).height, 0);
        // Centred in the page.
        compare(busy.x + busy.width / 2, page.width / 2);
        compare(busy.y + busy.height / 2, page.height / 2);

        page.tempSource = tempImage;
        tryVerify(() => !busy.visible);
        verify(!busy.running);

        page.tempSource = "";
        tryVerify(() => busy.visible);
        page.source = smallImage;
        tryVerify(() => !busy.visible);
        verify(!temporaryImage(page).visible);
    }

    function test_playPause() {
        const page = createPage({ source: animatedImage });
        const image = imageItem(page);
        tryCompare(image, "status", Image.Ready);
        compare(image.frameCount, 3);
        verify(image.playing);
        verify(!image.paused);

        page.pause();
        verify(image.paused);
        const frame = image.currentFrame;

        page.play();
        verify(!image.paused);
        tryVerify(() => image.currentFrame !== frame);
    }

    function test_mouseTaps_data() {
        return [
            { tag: "right on the image", button: Qt.RightButton, onImage: true, rightClicks: 1, backgroundClicks: 0 },
            { tag: "left on the image", button: Qt.LeftButton, onImage: true, rightClicks: 0, backgroundClicks: 1 },
            { tag: "left beside the image", button: Qt.LeftButton, onImage: false, rightClicks: 0, backgroundClicks: 1 },
            { tag: "right beside the image", button: Qt.RightButton, onImage: false, rightClicks: 0, backgroundClicks: 0 },
            { tag: "middle on the image", button: Qt.MiddleButton, onImage: true, rightClicks: 0, backgroundClicks: 0 },
        ];
    }

    function test_mouseTaps(data) {
        const page = createPage({ source: smallImage, sourceWidth: 200, sourceHeight: 100 });
        const image = imageItem(page);
        tryCompare(image, "width", 200);
        const rightClicked = spy(page, "itemRightClicked");
        const backgroundClicked = spy(page, "backgroundClicked");

        if (data.onImage) {
            mouseClick(image, image.width / 2, image.height / 2, data.button);
        } else {
            mouseClick(page, 10, 10, data.button);
        }
        compare(rightClicked.count, data.rightClicks);
        compare(backgroundClicked.count, data.backgroundClicks);
    }

    function test_touch() {
        const page = createPage({ source: smallImage, sourceWidth: 200, sourceHeight: 100 });
        const image = imageItem(page);
        tryCompare(image, "width", 200);
        const rightClicked = spy(page, "itemRightClicked");
        const backgroundClicked = spy(page, "backgroundClicked");

        // A touch tap reports nothing, on the image or beside it.
        touchEvent(image).press(0, image, image.width / 2, image.height / 2).commit();
        touchEvent(image).release(0, image, image.width / 2, image.height / 2).commit();
        touchEvent(page).press(0, page, 10, 10).commit();
        touchEvent(page).release(0, page, 10, 10).commit();
        compare(rightClicked.count, 0);
        compare(backgroundClicked.count, 0);

        // A long press on the image is the touch screen's right click.
        touchEvent(image).press(0, image, image.width / 2, image.height / 2).commit();
        rightClicked.wait();
        touchEvent(image).release(0, image, image.width / 2, image.height / 2).commit();
        compare(rightClicked.count, 1);
        compare(backgroundClicked.count, 0);
    }
}
