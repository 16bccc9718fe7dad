import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.onboarding

// The blur around the highlight: the four rectangles of its mask leave exactly the highlight
// clear, and the blur's radius follows the walkthrough's strength and maximum.
TestCase {
    id: testCase

    name: "OnboardingEffect"
    width: 600
    height: 500
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        const probe = createTemporaryObject(plainObject, testCase);
        probe.Onboarding.stop();
        probe.Onboarding.blur = 0.55;
        probe.Onboarding.blurMax = 64;
        probe.Onboarding.padding = 0;
    }

    Item {
        id: stage
        width: 600
        height: 500
    }

    Component {
        id: plainObject
        QtObject {}
    }

    // The source (500 × 400 at 20, 30) with steps in the middle, at the left edge and from top
    // to bottom.
    Component {
        id: sceneComponent

        Rectangle {
            property alias middleStep: middleStep
            property alias leftStep: leftStep
            property alias tallStep: tallStep

            x: 20
            y: 30
            width: 500
            height: 400
            Onboarding.isSource: true

            Rectangle {
                id: middleStep
                x: 200
                y: 250
                width: 60
                height: 30
            }
            Rectangle {
                id: leftStep
                x: 0
                y: 300
                width: 40
                height: 30
            }
            Rectangle {
                id: tallStep
                x: 100
                y: 0
                width: 60
                height: 400
            }
        }
    }

    function effectOf(parent) {
        for (let i = 0; i < parent.children.length; ++i) {
            const child = parent.children[i];
            if (child.sourceItem !== undefined && findChild(child, "onboardingBlurEffect"))
                return child;
        }
        return null;
    }

    function start(step, padding) {
        const scene = createTemporaryObject(sceneComponent, stage);
        verify(scene);
        const item = scene[step];
        item.Onboarding.texts = ["Here"];
        scene.Onboarding.padding = padding;
        scene.Onboarding.start();
        tryCompare(scene.Onboarding, "currentItem", item.Onboarding);
        const effect = effectOf(stage);
        verify(effect);
        verify(effect.visible);
        return { scene: scene, effect: effect, blurEffect: findChild(effect, "onboardingBlurEffect") };
    }

    function geometry(item) {
        return [item.x, item.y, item.width, item.height];
    }

    // [x, y, width, height] of the top, bottom, left and right rectangle of the mask.
    function test_maskLeavesTheHighlightClear_data() {
        return [
            { tag: "middle", step: "middleStep", padding: 0,
              highlight: [200, 250, 60, 30],
              cover: [[0, 0, 500, 250], [0, 280, 500, 120], [0, 0, 200, 400], [260, 0, 240, 400]] },
            { tag: "middle with padding", step: "middleStep", padding: 5,
              highlight: [195, 245, 70, 40],
              cover: [[0, 0, 500, 245], [0, 285, 500, 115], [0, 0, 195, 400], [265, 0, 235, 400]] },
            { tag: "left edge", step: "leftStep", padding: 0,
              highlight: [0, 300, 40, 30],
              cover: [[0, 0, 500, 300], [0, 330, 500, 70], [0, 0, 0, 400], [40, 0, 460, 400]] },
            { tag: "top to bottom", step: "tallStep", padding: 0,
              highlight: [100, 0, 60, 400],
              cover: [[0, 0, 500, 0], [0, 400, 500, 0], [0, 0, 100, 400], [160, 0, 340, 400]] },
        ];
    }

    function test_maskLeavesTheHighlightClear(data) {
        const shown = start(data.step, data.padding);
        const attached = shown.scene.Onboarding;
        compare([attached.x, attached.y, attached.width, attached.height], data.highlight);
        compare(geometry(shown.effect), [20, 30, 500, 400]);

        const mask = shown.blurEffect.maskSource;
        verify(mask);
        compare(geometry(mask), [0, 0, 500, 400]);
        compare(mask.color, Qt.rgba(0, 0, 0, 0));
        verify(mask.layer.enabled);
        const cover = [];
        for (let i = 0; i < mask.children.length; ++i) {
            const rectangle = mask.children[i];
            compare(rectangle.color, shown.effect.Tessera.Theme.backgroundColor);
            cover.push(geometry(rectangle));
        }
        compare(cover, data.cover);
    }

    // Radius = strength × maximum, following either as it changes during the walkthrough.
    function test_blurRadius_data() {
        return [
            { tag: "defaults", radius: 35.2 },
            { tag: "full", blur: 1, blurMax: 32, radius: 32 },
            { tag: "half", blur: 0.5, blurMax: 40, radius: 20 },
            { tag: "none", blur: 0, blurMax: 64, radius: 0 },
            { tag: "no maximum", blur: 0.8, blurMax: 0, radius: 0 },
        ];
    }

    function test_blurRadius(data) {
        const shown = start("middleStep", 0);
        const blurred = shown.blurEffect.source;
        verify(blurred);
        compare(blurred.source, shown.scene);
        compare(geometry(blurred), [0, 0, 500, 400]);
        if (data.blur !== undefined) {
            shown.scene.Onboarding.blur = data.blur;
            shown.scene.Onboarding.blurMax = data.blurMax;
        }
        fuzzyCompare(blurred.radius, data.radius, 1e-9);
    }
}
