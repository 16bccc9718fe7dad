import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.vantile.formcard
import vantiletest.models

// Run with -reverse: the date and time row's texts sit at the mirrored side, next to the
// icons, not at the far end of their labels.
TestCase {
    id: testCase
    name: "FormDateTimeRightToLeft"
    width: 500
    height: 400
    visible: true
    when: windowShown

    // As a right-to-left application lays out its window.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: rowComponent
        FormDateTimeDelegate {
            width: 400
            popupParent: testCase
        }
    }

    function init() {
        if (Qt.application.layoutDirection !== Qt.RightToLeft) {
            skip("runs in a right-to-left application (-reverse)");
        }
        failOnWarning(/.?/);
    }

    function labelsOf(item) {
        let labels = item instanceof Label && item.visible ? [item] : [];
        for (const child of Array.from(item.children))
            labels = labels.concat(labelsOf(child));
        return labels;
    }

    function test_textsAligned_data() {
        return [
            { tag: "date and time", display: FormDateTimeDelegate.DateTime, text: "Meeting", labels: 3 },
            { tag: "date", display: FormDateTimeDelegate.Date, text: "Birthday", labels: 2 },
            { tag: "time", display: FormDateTimeDelegate.Time, text: "Alarm", labels: 2 },
        ];
    }

    function test_textsAligned(data) {
        const row = createTemporaryObject(rowComponent, testCase, { dateTimeDisplay: data.display, text: data.text });
        waitForItemPolished(row.contentItem);
        const labels = labelsOf(row.contentItem);
        compare(labels.length, data.labels);
        for (const label of labels)
            compare(label.effectiveHorizontalAlignment, Text.AlignRight, label.text);
    }

    MirroringProbe {
        id: mirroringProbe
    }

    // The scene is laid out mirrored exactly in a right-to-left run.
    function test_sceneMirrored() {
        waitForItemPolished(mirroringProbe)
        compare(mirroringProbe.laidOutMirrored, Qt.application.layoutDirection === Qt.RightToLeft)
    }
}
