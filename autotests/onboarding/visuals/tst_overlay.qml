import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.onboarding

TestCase {
    id: testCase

    name: "OnboardingOverlay"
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
        probe.Onboarding.additionalDataComponent = null;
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

    // The source (500 × 400 at 20, 30, z 2) over an application area that counts presses.
    Component {
        id: sceneComponent

        Rectangle {
            id: source

            property alias presses: area.presses
            property alias topStep: topStep
            property alias middleStep: middleStep
            property alias leftStep: leftStep
            property alias tallStep: tallStep

            x: 20
            y: 30
            z: 2
            width: 500
            height: 400
            Onboarding.isSource: true

            MouseArea {
                id: area
                property int presses: 0
                anchors.fill: parent
                onPressed: ++presses
            }
            Rectangle {
                id: topStep
                x: 200
                y: 5
                width: 60
                height: 30
            }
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

    Component {
        id: dynamicStep
        Rectangle {
            width: 50
            height: 20
        }
    }

    Component {
        id: tallData
        Rectangle {
            implicitWidth: 40
            implicitHeight: 1000
        }
    }

    Component {
        id: shortData
        Rectangle {
            implicitWidth: 40
            implicitHeight: 30
        }
    }

    function createScene(properties, parent) {
        const scene = createTemporaryObject(sceneComponent, parent === undefined ? stage : parent, properties || {});
        verify(scene);
        return scene;
    }

    function makeSteps(items, texts) {
        for (let i = 0; i < items.length; ++i)
            items[i].Onboarding.texts = [texts ? texts[i] : "Step " + i];
    }

    function visualsOf(parent) {
        const visuals = {overlay: null, effect: null};
        for (let i = 0; i < parent.children.length; ++i) {
            const child = parent.children[i];
            if (child.objectName === "onboardingOverlay")
                visuals.overlay = child;
            else if (child.sourceItem !== undefined)
                visuals.effect = child;
        }
        return visuals;
    }

    // Starts the walkthrough and waits until the frame has reached the first step and the
    // tool tip is open; returns the overlay's parts.
    function startShowing(scene, item) {
        scene.Onboarding.start();
        tryCompare(scene.Onboarding, "currentItem", item.Onboarding);
        return settle(scene);
    }

    function settle(scene) {
        const parts = partsOf(visualsOf(scene.parent ? scene.parent : scene).overlay);
        tryCompare(parts.toolTip, "opened", true);
        for (const property of ["x", "y", "width", "height"])
            tryCompare(parts.frame, property, scene.Onboarding[property]);
        return parts;
    }

    function partsOf(overlay) {
        verify(overlay);
        const toolTip = findChild(overlay, "onboardingToolTip");
        verify(toolTip);
        const content = toolTip.contentItem;
        return {
            overlay: overlay,
            toolTip: toolTip,
            frame: toolTip.parent,
            content: content,
            label: findChild(content, "onboardingToolTipLabel"),
            dataSeparator: findChild(content, "onboardingAdditionalDataSeparator"),
            navigationSeparator: findChild(content, "onboardingNavigationSeparator"),
            previous: findChild(content, "onboardingPreviousButton"),
            next: findChild(content, "onboardingNextButton"),
            cancel: findChild(content, "onboardingCancelButton"),
        };
    }

    function test_besideTheSource() {
        const scene = createScene();
        makeSteps([scene.middleStep]);
        startShowing(scene, scene.middleStep);
        const visuals = visualsOf(stage);
        for (const item of [visuals.effect, visuals.overlay]) {
            compare(item.parent, stage);
            compare([item.x, item.y, item.width, item.height], [20, 30, 500, 400]);
        }
        compare(visuals.effect.z, 2.5);
        compare(visuals.overlay.z, 3);
        verify(visuals.effect.visible);
        verify(findChild(visuals.effect, "onboardingBlurEffect"));

        scene.Onboarding.stop();
        const stopped = visualsOf(stage);
        compare(stopped.effect, null);
        compare(stopped.overlay, visuals.overlay);
        compare(stopped.overlay.visible, false);
    }

    // Without a parent item the source holds them itself.
    function test_insideASourceWithoutParent() {
        // Such a source is in no window, so the tool tip has none to open in.
        ignoreWarning(/OnboardToolTip: cannot find any window to open popup in/);
        const scene = createScene({}, null);
        makeSteps([scene.middleStep]);
        scene.Onboarding.start();
        tryCompare(scene.Onboarding, "currentItem", scene.middleStep.Onboarding);
        const visuals = visualsOf(scene);
        for (const item of [visuals.effect, visuals.overlay]) {
            compare(item.parent, scene);
            compare([item.x, item.y, item.width, item.height], [0, 0, 500, 400]);
        }
        compare(visuals.effect.z, 0);
        compare(visuals.overlay.z, 1);
    }

    function test_frameAndToolTip() {
        const scene = createScene();
        makeSteps([scene.middleStep, scene.topStep], ["Middle text", "Top text"]);
        const parts = startShowing(scene, scene.middleStep);
        verify(parts.frame.visible);
        compare([parts.frame.x, parts.frame.y, parts.frame.width, parts.frame.height], [200, 250, 60, 30]);
        compare(parts.frame.border.width, 2);
        compare(parts.toolTip.modal, true);
        compare(parts.toolTip.dim, false);
        compare(parts.label.text, "Middle text");

        // Without additional data: the text, one separator and the buttons.
        compare(parts.dataSeparator.visible, false);
        compare(parts.navigationSeparator.visible, true);

        scene.Onboarding.next();
        tryCompare(parts.label, "text", "Top text");
        settle(scene);
        compare([parts.frame.x, parts.frame.y], [200, 5]);
    }

    function test_additionalData_data() {
        return [
            {tag: "taller than ten grid units", component: tallData, height: Tessera.Units.gridUnit * 10},
            {tag: "short", component: shortData, height: 30},
        ];
    }

    function test_additionalData(data) {
        const scene = createScene();
        makeSteps([scene.middleStep]);
        scene.Onboarding.additionalDataComponent = data.component;
        const parts = startShowing(scene, scene.middleStep);
        tryCompare(parts.dataSeparator, "visible", true);
        compare(parts.navigationSeparator.visible, true);
        const column = parts.dataSeparator.parent;
        let loaded = null;
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].item !== undefined)
                loaded = column.children[i].item;
        }
        verify(loaded);
        tryCompare(loaded, "height", data.height);

        scene.Onboarding.additionalDataComponent = null;
        tryCompare(parts.dataSeparator, "visible", false);
    }

    // A step that brings its own component when it shows and takes it away when it hides.
    function test_additionalDataPerStep() {
        const scene = createScene();
        makeSteps([scene.middleStep, scene.topStep]);
        const attached = scene.topStep.Onboarding;
        attached.aboutToShow.connect(() => attached.additionalDataComponent = shortData);
        attached.hide.connect(() => attached.additionalDataComponent = null);
        const parts = startShowing(scene, scene.middleStep);
        compare(parts.dataSeparator.visible, false);
        for (let round = 0; round < 2; ++round) {
            scene.Onboarding.next();
            tryCompare(scene.Onboarding, "currentItem", attached);
            settle(scene);
            tryCompare(parts.dataSeparator, "visible", true);
            scene.Onboarding.previous();
            tryCompare(scene.Onboarding, "currentItem", scene.middleStep.Onboarding);
            settle(scene);
            compare(parts.dataSeparator.visible, false);
        }
    }

    function test_buttons() {
        const scene = createScene();
        makeSteps([scene.middleStep, scene.topStep, scene.leftStep]);
        const parts = startShowing(scene, scene.middleStep);
        compare([parts.previous.visible, parts.next.visible, parts.cancel.visible], [false, true, true]);
        compare(parts.previous.Accessible.name, "Previous");
        compare(parts.next.Accessible.name, "Next");
        compare(parts.cancel.Accessible.name, "Cancel");
        compare(parts.next.ToolTip.text, "Next");
        compare(parts.cancel.ToolTip.text, "Cancel");
        compare(parts.previous.ToolTip.text, "Previous");
        compare(parts.next.icon.name, "go-next-symbolic");
        compare(parts.previous.icon.name, "go-previous-symbolic");
        compare(parts.cancel.icon.name, "dialog-cancel-symbolic");

        mouseClick(parts.next);
        tryCompare(scene.Onboarding, "currentItem", scene.topStep.Onboarding);
        settle(scene);
        compare([parts.previous.visible, parts.next.visible], [true, true]);
        mouseClick(parts.next);
        tryCompare(scene.Onboarding, "currentItem", scene.leftStep.Onboarding);
        settle(scene);
        compare([parts.previous.visible, parts.next.visible, parts.cancel.visible], [true, false, true]);
        mouseClick(parts.previous);
        tryCompare(scene.Onboarding, "currentItem", scene.topStep.Onboarding);
        settle(scene);
        mouseClick(parts.cancel);
        compare(scene.Onboarding.active, false);
    }

    function test_keys() {
        const scene = createScene();
        makeSteps([scene.middleStep, scene.topStep]);
        const parts = startShowing(scene, scene.middleStep);
        tryVerify(() => parts.content.activeFocus);

        keyClick(Qt.Key_Left);
        compare(scene.Onboarding.currentIndex, 0);
        keyClick(Qt.Key_Right);
        compare(scene.Onboarding.currentIndex, 1);
        tryCompare(scene.Onboarding, "currentItem", scene.topStep.Onboarding);
        settle(scene);
        keyClick(Qt.Key_Right);
        compare(scene.Onboarding.currentIndex, 1);
        keyClick(Qt.Key_Left);
        compare(scene.Onboarding.currentIndex, 0);
        settle(scene);
        keyClick(Qt.Key_Escape);
        compare(scene.Onboarding.active, false);
        tryCompare(parts.toolTip, "visible", false);
        compare(parts.overlay.visible, false);
    }

    // While a step shows, presses outside the tool tip stop at it; between steps they reach
    // the application, and Escape still ends the walkthrough.
    function test_pointerAndKeysBetweenSteps() {
        const scene = createScene();
        const dying = createTemporaryObject(dynamicStep, scene, {x: 300, y: 200});
        makeSteps([dying, scene.middleStep]);
        const parts = startShowing(scene, dying);
        mouseClick(scene, 20, 380);
        compare(scene.presses, 0);
        verify(parts.toolTip.opened);

        dying.destroy();
        tryCompare(scene.Onboarding, "currentItem", null);
        compare(scene.Onboarding.active, true);
        tryCompare(parts.toolTip, "visible", false);
        compare(parts.frame.visible, false);
        tryVerify(() => parts.overlay.activeFocus);
        mouseClick(scene, 20, 380);
        compare(scene.presses, 1);

        keyClick(Qt.Key_Escape);
        compare(scene.Onboarding.active, false);
    }

    function test_placement_data() {
        return [
            {tag: "above", step: "middleStep", expectY: "above"},
            {tag: "below near the top edge", step: "topStep", expectY: "below"},
            {tag: "clamped", step: "tallStep", expectY: "clamped"},
            {tag: "inside at the left edge", step: "leftStep", expectY: "above", expectX: "left"},
        ];
    }

    function test_placement(data) {
        const scene = createScene();
        const step = scene[data.step];
        makeSteps([step], ["A tool tip of a few words"]);
        const parts = startShowing(scene, step);
        const toolTip = parts.toolTip;
        const margin = toolTip.margins;
        const spacing = Tessera.Units.largeSpacing;
        compare(margin, spacing);
        if (data.expectY === "above")
            compare(toolTip.y, -toolTip.height - spacing);
        else if (data.expectY === "below")
            compare(toolTip.y, parts.frame.height + spacing);
        else
            compare(toolTip.y, -parts.frame.y + margin);
        if (data.expectX === "left")
            compare(toolTip.x, -parts.frame.x + margin);
        else
            compare(toolTip.x, (parts.frame.width - toolTip.width) / 2);
    }

    function test_narrowSource() {
        const scene = createScene({width: 150});
        const step = createTemporaryObject(dynamicStep, scene, {x: 10, y: 300});
        makeSteps([step], ["A step text long enough to need more than one line in a narrow source"]);
        const parts = startShowing(scene, step);
        const margin = parts.toolTip.margins;
        verify(parts.toolTip.implicitWidth > 150 - 2 * margin);
        compare(parts.toolTip.width, 150 - 2 * margin);
        tryVerify(() => parts.label.lineCount > 1);
        compare(parts.toolTip.x, -parts.frame.x + margin);
    }
}
