import QtQuick
import QtTest
import org.noven.vantile.onboarding
import "Recorder.js" as Recorder

TestCase {
    id: testCase

    name: "OnboardingController"
    width: 400
    height: 300
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        const probe = createTemporaryObject(plainObject, testCase);
        probe.Onboarding.stop();
        probe.Onboarding.padding = 0;
    }

    Item {
        id: stage
        width: 400
        height: 300
    }

    Component {
        id: plainObject
        QtObject {}
    }

    Component {
        id: stepComponent
        Rectangle {
            width: 20
            height: 20
        }
    }

    // The source (300 × 200 at 20, 10) with three step slots: a and c directly inside it,
    // b inside a container.
    Component {
        id: sceneComponent

        Rectangle {
            id: source

            property alias a: a
            property alias b: b
            property alias c: c
            property alias container: container

            x: 20
            y: 10
            z: 2
            width: 300
            height: 200
            Onboarding.isSource: true
            Onboarding.sourceGroups: ["", "second"]

            Rectangle {
                id: a
                x: 10
                y: 20
                width: 40
                height: 30
            }
            Item {
                id: container
                x: 100
                y: 50
                width: 150
                height: 120
                Rectangle {
                    id: b
                    x: 10
                    y: 10
                    width: 40
                    height: 30
                }
            }
            Rectangle {
                id: c
                x: 200
                y: 150
                width: 60
                height: 30
            }
        }
    }

    function createScene(properties, parent) {
        const scene = createTemporaryObject(sceneComponent, parent === undefined ? stage : parent, properties || {});
        verify(scene);
        return scene;
    }

    // Steps in the given order of creation, each with a text per group ("<name>" in the
    // default group, "<name>2" in "second").
    function makeSteps(items, names) {
        for (let i = 0; i < items.length; ++i) {
            items[i].Onboarding.groups = ["", "second"];
            items[i].Onboarding.texts = [names[i], names[i] + "2"];
        }
    }

    function startShowing(scene, group, item) {
        scene.Onboarding.start(group);
        tryCompare(scene.Onboarding, "currentItem", item.Onboarding);
    }

    function destroyScene(scene) {
        const probe = createTemporaryObject(plainObject, testCase);
        scene.destroy();
        tryCompare(probe.Onboarding, "source", null);
    }

    function destroyStep(scene, step) {
        const count = scene.children.length;
        step.destroy();
        tryVerify(() => scene.children.length === count - 1);
    }

    // Lets every zero-delay timer queued so far fire.
    function turnEventLoop() {
        const timer = createTemporaryQmlObject("import QtQuick; Timer { property bool fired; interval: 0; running: true; onTriggered: fired = true }", testCase);
        tryVerify(() => timer.fired);
    }

    function recorder(steps) {
        const log = [];
        const probe = createTemporaryObject(plainObject, testCase);
        Recorder.record(probe.Onboarding, log);
        for (const name in steps)
            Recorder.recordStep(steps[name].Onboarding, log, name);
        return log;
    }

    function visualsOf(parent) {
        let overlay = null;
        let effect = null;
        for (let i = 0; i < parent.children.length; ++i) {
            const child = parent.children[i];
            if (child.objectName === "onboardingOverlay")
                overlay = child;
            else if (child.sourceItem !== undefined)
                effect = child;
        }
        return {overlay: overlay, effect: effect};
    }

    function test_warnings_data() {
        return [
            {tag: "no source", group: "nowhere", warnings: ['Onboarding: no source declares group "nowhere"']},
            {tag: "no source, default group", group: "", scenes: 0, warnings: ['Onboarding: no source declares group ""']},
            {tag: "multiple sources", group: "", scenes: 2, warnings: ['Onboarding: multiple sources declare group ""']},
            {tag: "no content", group: "second", texts: ["a"], warnings: ['Onboarding: step declares group "second" but has no matching text',
                                                                          'Onboarding: no enabled steps declare content for group "second"']},
            {tag: "no steps", group: "second", texts: [], warnings: ['Onboarding: no enabled steps declare content for group "second"']},
            {tag: "all disabled", group: "second", texts: ["a", "a2"], disabled: true, warnings: ['Onboarding: no enabled steps declare content for group "second"']},
        ];
    }

    // A failed start warns and changes nothing, also while another walkthrough runs.
    function test_warnings(data) {
        const scenes = data.scenes === undefined ? 1 : data.scenes;
        const sceneList = [];
        for (let i = 0; i < scenes; ++i)
            sceneList.push(createScene());
        if (data.texts !== undefined) {
            sceneList[0].a.Onboarding.groups = ["", "second"];
            if (data.texts.length)
                sceneList[0].a.Onboarding.texts = data.texts;
            sceneList[0].a.Onboarding.enabled = !data.disabled;
        }
        const probe = createTemporaryObject(plainObject, testCase);
        for (const warning of data.warnings)
            ignoreWarning(warning);
        probe.Onboarding.start(data.group);
        compare(probe.Onboarding.active, false);
        if (scenes !== 1)
            return;

        // Again, while a walkthrough runs elsewhere.
        const running = createScene();
        running.Onboarding.sourceGroups = ["running"];
        running.b.Onboarding.groups = ["running"];
        running.b.Onboarding.texts = ["b"];
        startShowing(running, "running", running.b);
        const log = recorder({b: running.b});
        for (const warning of data.warnings)
            ignoreWarning(warning);
        probe.Onboarding.start(data.group);
        turnEventLoop();
        compare(log, []);
        compare(probe.Onboarding.active, true);
        compare(probe.Onboarding.source, running);
        compare(probe.Onboarding.currentItem, running.b.Onboarding);
        compare(probe.Onboarding.currentIndex, 0);
        compare(probe.Onboarding.currentText, "b");
    }

    function test_startSignals() {
        // A walkthrough of the default group elsewhere, so that this one has a new source
        // and a new group.
        const earlier = createScene();
        makeSteps([earlier.a], ["x"]);
        startShowing(earlier, "", earlier.a);
        destroyScene(earlier);

        const scene = createScene();
        makeSteps([scene.a, scene.b], ["a", "b"]);
        const log = recorder({a: scene.a, b: scene.b});
        scene.Onboarding.start("second");
        compare(log, ["sourceChanged", "currentTextChanged", "aboutToStart", "activeChanged",
                      "currentIndexChanged", "navigationChanged", "currentIndexChanged", "navigationChanged",
                      "a.aboutToShow"]);
        log.length = 0;
        tryCompare(scene.Onboarding, "currentItem", scene.a.Onboarding);
        compare(log, ["currentItemChanged", "currentTextChanged", "geometryChanged"]);
        compare(scene.Onboarding.currentText, "a2");

        // Again on the same source and group: no new source, no group change, still active.
        log.length = 0;
        scene.Onboarding.start("second");
        compare(log, ["a.hide", "currentItemChanged", "currentTextChanged", "geometryChanged", "aboutToStart",
                      "currentIndexChanged", "navigationChanged", "currentIndexChanged", "navigationChanged",
                      "a.aboutToShow"]);
        tryCompare(scene.Onboarding, "currentItem", scene.a.Onboarding);

        // The default group on the same source.
        log.length = 0;
        scene.Onboarding.start();
        compare(log, ["a.hide", "currentItemChanged", "currentTextChanged", "geometryChanged", "currentTextChanged",
                      "aboutToStart", "currentIndexChanged", "navigationChanged", "currentIndexChanged",
                      "navigationChanged", "a.aboutToShow"]);
        tryCompare(scene.Onboarding, "currentItem", scene.a.Onboarding);
        compare(scene.Onboarding.currentText, "a");
    }

    function test_stopSignals() {
        const scene = createScene();
        makeSteps([scene.a, scene.b], ["a", "b"]);
        startShowing(scene, "", scene.a);
        const log = recorder({a: scene.a, b: scene.b});
        scene.Onboarding.stop();
        compare(log, ["a.hide", "currentItemChanged", "currentTextChanged", "geometryChanged", "activeChanged",
                      "currentIndexChanged", "navigationChanged", "finished"]);
        compare(scene.Onboarding.currentIndex, -1);
        compare(scene.Onboarding.source, scene);

        // Idle: nothing.
        log.length = 0;
        scene.Onboarding.stop();
        compare(log, []);

        // Before the switch: no step to hide, and the queued switch does nothing.
        scene.Onboarding.start();
        log.length = 0;
        scene.Onboarding.stop();
        turnEventLoop();
        compare(log, ["activeChanged", "currentIndexChanged", "navigationChanged", "finished"]);
        compare(scene.Onboarding.currentItem, null);
        compare(scene.Onboarding.active, false);
    }

    // The source dies during a walkthrough: it ends, then the source is gone.
    function test_sourceDeath() {
        const scene = createScene();
        makeSteps([scene.a], ["a"]);
        startShowing(scene, "", scene.a);
        const probe = createTemporaryObject(plainObject, testCase);
        const log = recorder({});
        destroyScene(scene);
        compare(log.slice(-2), ["finished", "sourceChanged"]);
        compare(log.filter(name => name === "finished").length, 1);
        compare(log.filter(name => name === "sourceChanged").length, 1);
        compare(probe.Onboarding.active, false);
        compare(probe.Onboarding.currentIndex, -1);
        compare(visualsOf(stage), {overlay: null, effect: null});
    }

    // Steps follow their creation order, not the scene's; no wrap-around.
    function test_navigation() {
        const scene = createScene();
        makeSteps([scene.c, scene.a, scene.b], ["c", "a", "b"]);
        const attached = scene.Onboarding;
        startShowing(scene, "", scene.c);
        compare(attached.currentIndex, 0);
        compare([attached.hasPreviousItem, attached.hasNextItem], [false, true]);

        const log = recorder({a: scene.a, b: scene.b, c: scene.c});
        attached.previous();
        compare(log, []);

        attached.next();
        compare(attached.currentIndex, 1);
        compare(attached.currentItem, scene.c.Onboarding);
        compare(log, ["currentIndexChanged", "navigationChanged", "a.aboutToShow"]);
        tryCompare(attached, "currentItem", scene.a.Onboarding);
        compare(log.slice(3, 5), ["c.hide", "currentItemChanged"]);
        compare(attached.currentText, "a");

        attached.next();
        tryCompare(attached, "currentItem", scene.b.Onboarding);
        compare([attached.hasPreviousItem, attached.hasNextItem], [true, false]);
        log.length = 0;
        attached.next();
        turnEventLoop();
        compare(log, []);
        compare(attached.currentIndex, 2);
    }

    function test_skipsDisabledAndDeadSteps() {
        const scene = createScene();
        const dying = stepComponent.createObject(scene, {x: 5, y: 5});
        makeSteps([scene.a, dying, scene.b, scene.c], ["a", "dying", "b", "c"]);
        const attached = scene.Onboarding;
        startShowing(scene, "", scene.a);

        scene.b.Onboarding.enabled = false;
        destroyStep(scene, dying);
        compare(attached.hasNextItem, true);
        attached.next();
        compare(attached.currentIndex, 3);
        tryCompare(attached, "currentItem", scene.c.Onboarding);
        attached.previous();
        compare(attached.currentIndex, 0);
        compare(attached.hasPreviousItem, false);
        tryCompare(attached, "currentItem", scene.a.Onboarding);

        // A disabled step is still listed: enabled again, navigation reaches it.
        scene.b.Onboarding.enabled = true;
        attached.next();
        compare(attached.currentIndex, 2);
    }

    // The shown step dies: its place stays, so navigation reaches both of its neighbours.
    function test_currentStepDeath() {
        const scene = createScene();
        const dying = stepComponent.createObject(scene, {x: 5, y: 5});
        makeSteps([scene.a, dying, scene.b], ["a", "dying", "b"]);
        const attached = scene.Onboarding;
        startShowing(scene, "", scene.a);
        attached.next();
        tryCompare(attached, "currentItem", dying.Onboarding);

        destroyStep(scene, dying);
        compare(attached.currentItem, null);
        compare(attached.active, true);
        compare(attached.currentIndex, 1);
        compare(attached.currentText, "");
        compare([attached.x, attached.y, attached.width, attached.height], [0, 0, 0, 0]);
        compare([attached.hasPreviousItem, attached.hasNextItem], [true, true]);

        attached.next();
        tryCompare(attached, "currentItem", scene.b.Onboarding);
        attached.previous();
        compare(attached.currentIndex, 0);
        tryCompare(attached, "currentItem", scene.a.Onboarding);
    }

    function test_rectangle_data() {
        return [
            {tag: "no padding", padding: 0, rect: [10, 80, 240, 40]},
            {tag: "padding 16", padding: 16, rect: [0, 64, 260, 72]},
            {tag: "negative padding", padding: -5, rect: [10, 80, 240, 40]},
            {tag: "more than the room", padding: 1000, rect: [0, 0, 260, 200]},
        ];
    }

    // A target 10 from the left and 50 from the right edge, 80 from the top and the bottom.
    function test_rectangle(data) {
        const scene = createScene();
        const target = stepComponent.createObject(scene, {x: 10, y: 80, width: 240, height: 40});
        makeSteps([target], ["t"]);
        scene.Onboarding.padding = data.padding;
        startShowing(scene, "", target);
        const attached = scene.Onboarding;
        compare([attached.x, attached.y, attached.width, attached.height], data.rect);
    }

    function test_rectangleFollowsTarget() {
        const scene = createScene();
        makeSteps([scene.b], ["b"]);
        startShowing(scene, "", scene.b);
        const attached = scene.Onboarding;
        const spy = createTemporaryObject(signalSpy, testCase, {target: attached, signalName: "geometryChanged"});
        compare([attached.x, attached.y, attached.width, attached.height], [110, 60, 40, 30]);

        scene.b.x = 20;
        compare(attached.x, 120);
        scene.b.width = 50;
        compare(attached.width, 50);
        scene.b.height = 35;
        compare(attached.height, 35);
        scene.container.y = 60;
        compare(attached.y, 70);
        compare(spy.count, 4);

        // The source's own moves change nothing in its coordinates.
        scene.x = 40;
        scene.y = 0;
        compare(spy.count, 4);

        // The padding applies at once.
        attached.padding = 5;
        compare([attached.x, attached.y, attached.width, attached.height], [115, 65, 60, 45]);
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    function test_layer_data() {
        return [
            {tag: "off", layer: false},
            {tag: "on", layer: true},
        ];
    }

    // Forced on while a walkthrough runs, the source's own value back at stop, also after a
    // restart.
    function test_layer(data) {
        const scene = createScene({"layer.enabled": data.layer});
        makeSteps([scene.a], ["a"]);
        startShowing(scene, "", scene.a);
        compare(scene.layer.enabled, true);
        startShowing(scene, "second", scene.a);
        compare(scene.layer.enabled, true);
        scene.Onboarding.stop();
        compare(scene.layer.enabled, data.layer);
    }

    // A dead source takes its held layer value with it: it is never written onto another item.
    function test_layerOfDeadSource() {
        const dying = createScene({"layer.enabled": false});
        makeSteps([dying.a], ["a"]);
        startShowing(dying, "", dying.a);
        destroyScene(dying);

        const scene = createScene({"layer.enabled": true});
        makeSteps([scene.a], ["a"]);
        startShowing(scene, "", scene.a);
        scene.Onboarding.stop();
        compare(scene.layer.enabled, true);
    }

    function test_visuals() {
        const scene = createScene();
        makeSteps([scene.a], ["a"]);
        startShowing(scene, "", scene.a);
        const first = visualsOf(stage);
        verify(first.overlay);
        verify(first.effect);
        compare(first.overlay.sourceItem, scene);
        compare(first.effect.sourceItem, scene);

        // A second group reuses the overlay and makes a new effect.
        startShowing(scene, "second", scene.a);
        const second = visualsOf(stage);
        compare(second.overlay, first.overlay);
        verify(second.effect);
        verify(second.effect !== first.effect);

        // At stop the effect goes and the overlay stays.
        scene.Onboarding.stop();
        const stopped = visualsOf(stage);
        compare(stopped.overlay, first.overlay);
        compare(stopped.effect, null);
    }

    // Another source takes the walkthrough: the first one's items go and its layer returns.
    function test_anotherSource() {
        const firstStage = createTemporaryQmlObject("import QtQuick; Item {}", stage);
        const secondStage = createTemporaryQmlObject("import QtQuick; Item {}", stage);
        const first = createScene({"layer.enabled": false}, firstStage);
        const second = createScene({}, secondStage);
        first.Onboarding.sourceGroups = ["first"];
        second.Onboarding.sourceGroups = ["second"];
        first.a.Onboarding.groups = ["first"];
        first.a.Onboarding.texts = ["f"];
        second.a.Onboarding.groups = ["second"];
        second.a.Onboarding.texts = ["s"];
        startShowing(first, "first", first.a);
        verify(visualsOf(firstStage).overlay);
        verify(visualsOf(firstStage).effect);

        const log = recorder({});
        second.Onboarding.start("second");
        verify(log.includes("sourceChanged"));
        compare(second.Onboarding.source, second);
        compare(visualsOf(firstStage), {overlay: null, effect: null});
        compare(first.layer.enabled, false);
        tryCompare(second.Onboarding, "currentItem", second.a.Onboarding);
        verify(visualsOf(secondStage).overlay);
        verify(visualsOf(secondStage).effect);
        compare(second.layer.enabled, true);
    }
}
