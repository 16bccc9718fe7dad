import QtQuick
import QtTest
import org.noven.vantile.onboarding
import "Recorder.js" as Recorder

TestCase {
    id: testCase

    name: "OnboardingAttached"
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
        probe.Onboarding.blur = 0.55;
        probe.Onboarding.blurMax = 64;
        probe.Onboarding.additionalDataComponent = null;
    }

    Component {
        id: plainObject
        QtObject {}
    }

    Component {
        id: plainItem
        Item {}
    }

    Component {
        id: extraComponent
        Item {}
    }

    // A source for the default group and "g", with one step slot.
    Component {
        id: sourceComponent

        Item {
            property alias step: step

            width: 200
            height: 100
            Onboarding.isSource: true
            Onboarding.sourceGroups: ["", "g", "a", "b", "c"]

            Item {
                id: step
                x: 10
                y: 10
                width: 20
                height: 20
            }
        }
    }

    function test_defaults() {
        const item = createTemporaryObject(plainItem, testCase);
        const attached = item.Onboarding;
        compare(attached.target, item);
        compare(attached.isSource, false);
        compare(attached.sourceGroups, [""]);
        compare(attached.groups, [""]);
        compare(attached.texts, []);
        compare(attached.additionalData, {});
        compare(attached.enabled, true);
        compare(attached.active, false);
        compare(attached.currentIndex, -1);
        compare(attached.currentItem, null);
        compare(attached.currentText, "");
        compare(attached.padding, 0);
        compare(attached.blur, 0.55);
        compare(attached.blurMax, 64);
        compare(attached.hasNextItem, false);
        compare(attached.hasPreviousItem, false);
        compare([attached.x, attached.y, attached.width, attached.height], [0, 0, 0, 0]);
    }

    // An object that is not an item has no target: it is neither a source nor a step.
    function test_nonItemIsNeitherSourceNorStep() {
        const object = createTemporaryObject(plainObject, testCase);
        object.Onboarding.isSource = true;
        object.Onboarding.sourceGroups = ["nonItem"];
        compare(object.Onboarding.target, null);
        ignoreWarning('Onboarding: no source declares group "nonItem"');
        object.Onboarding.start("nonItem");
        compare(object.Onboarding.active, false);

        const source = createTemporaryObject(sourceComponent, testCase);
        const step = createTemporaryObject(plainObject, source);
        step.Onboarding.groups = ["g"];
        step.Onboarding.texts = ["not an item"];
        ignoreWarning('Onboarding: no enabled steps declare content for group "g"');
        step.Onboarding.start("g");
        compare(step.Onboarding.active, false);
    }

    function test_setters_data() {
        return [
            {tag: "isSource", property: "isSource", equal: false, other: true},
            {tag: "sourceGroups", property: "sourceGroups", equal: [""], other: ["", "x"]},
            {tag: "groups", property: "groups", equal: [""], other: ["X"]},
            {tag: "texts", property: "texts", equal: [], other: ["t"]},
            {tag: "additionalData", property: "additionalData", equal: {}, other: {"key": 1}},
            {tag: "enabled", property: "enabled", equal: true, other: false},
        ];
    }

    // An equal value emits nothing; a new one emits its own signal, then navigationChanged on
    // every attached object.
    function test_setters(data) {
        const item = createTemporaryObject(plainItem, testCase);
        const other = createTemporaryObject(plainObject, testCase);
        const log = [];
        item.Onboarding[data.property + "Changed"].connect(() => log.push("own"));
        item.Onboarding.navigationChanged.connect(() => log.push("navigation"));
        other.Onboarding.navigationChanged.connect(() => log.push("other navigation"));

        item.Onboarding[data.property] = data.equal;
        compare(log, []);
        item.Onboarding[data.property] = data.other;
        compare(item.Onboarding[data.property], data.other);
        compare(log.slice(0, 1), ["own"]);
        compare(log.slice(1).sort(), ["navigation", "other navigation"]);
    }

    // Texts, and additional data, make a step; equal values do not, and an emptied step stays one.
    function test_stepFlag() {
        const source = createTemporaryObject(sourceComponent, testCase);
        source.step.Onboarding.texts = [];
        source.step.Onboarding.additionalData = {};
        ignoreWarning('Onboarding: no enabled steps declare content for group ""');
        source.Onboarding.start();
        compare(source.Onboarding.active, false);

        source.step.Onboarding.texts = ["t"];
        source.step.Onboarding.texts = [];
        ignoreWarning('Onboarding: step declares group "" but has no matching text');
        ignoreWarning('Onboarding: no enabled steps declare content for group ""');
        source.Onboarding.start();
        compare(source.Onboarding.active, false);
    }

    function test_textsPerGroup_data() {
        return [
            {tag: "default group", groups: ["", "g"], texts: ["t1", "t2"], group: "", text: "t1"},
            {tag: "second group", groups: ["", "g"], texts: ["t1", "t2"], group: "g", text: "t2"},
            {tag: "case-sensitive", groups: ["", "G"], texts: ["t1", "t2"], group: "g", text: undefined},
            {tag: "three groups, one text: first", groups: ["a", "b", "c"], texts: ["x"], group: "a", text: "x"},
            {tag: "three groups, one text: second", groups: ["a", "b", "c"], texts: ["x"], group: "b", text: null},
            {tag: "three groups, one text: third", groups: ["a", "b", "c"], texts: ["x"], group: "c", text: null},
            {tag: "additional data is content", groups: ["a", "b", "c"], texts: ["x"], data: {"k": 1}, group: "c", text: ""},
            {tag: "additional data alone", groups: [""], texts: [], data: {"k": 1}, group: "", text: ""},
        ];
    }

    // text: the current text; null: the step has no content for the group; undefined: the step
    // is not in the group at all.
    function test_textsPerGroup(data) {
        const source = createTemporaryObject(sourceComponent, testCase);
        const attached = source.step.Onboarding;
        attached.groups = data.groups;
        attached.texts = data.texts;
        if (data.data)
            attached.additionalData = data.data;
        if (data.text === null)
            ignoreWarning('Onboarding: step declares group "' + data.group + '" but has no matching text');
        if (data.text === null || data.text === undefined)
            ignoreWarning('Onboarding: no enabled steps declare content for group "' + data.group + '"');
        attached.start(data.group);
        if (data.text === null || data.text === undefined) {
            compare(attached.active, false);
            return;
        }
        compare(attached.active, true);
        tryCompare(attached, "currentItem", attached);
        compare(attached.currentText, data.text);
        compare(source.Onboarding.currentText, data.text);
    }

    function test_processWide_data() {
        return [
            {tag: "blur", property: "blur", value: 0.3},
            {tag: "blurMax", property: "blurMax", value: 12},
            {tag: "padding", property: "padding", value: 4},
            {tag: "additionalDataComponent", property: "additionalDataComponent", value: extraComponent},
        ];
    }

    function test_processWide(data) {
        const first = createTemporaryObject(plainItem, testCase);
        const second = createTemporaryObject(plainObject, testCase);
        const spy = createTemporaryObject(signalSpy, testCase, {target: second.Onboarding, signalName: data.property + "Changed"});
        first.Onboarding[data.property] = data.value;
        compare(second.Onboarding[data.property], data.value);
        compare(spy.count, 1);
        first.Onboarding[data.property] = data.value;
        compare(spy.count, 1);
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    function test_sequence() {
        const first = createTemporaryObject(plainItem, testCase);
        const second = createTemporaryObject(plainObject, testCase);
        const firstSequence = first.Onboarding.sequence;
        compare(second.Onboarding.sequence, firstSequence + 1);
    }
}
