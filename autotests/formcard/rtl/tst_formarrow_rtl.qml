import QtQuick
import QtTest
import org.noven.vantile.formcard
import vantiletest.models

// Run with -reverse: a right-to-left application.
TestCase {
    id: testCase
    name: "FormArrowRightToLeft"
    when: windowShown

    Component {
        id: arrowComponent
        FormArrow {}
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_horizontalArrowsSwap_data() {
        return [
            { tag: "up", direction: Qt.UpArrow, icon: "arrow-up-symbolic" },
            { tag: "down", direction: Qt.DownArrow, icon: "arrow-down-symbolic" },
            { tag: "left", direction: Qt.LeftArrow, icon: "arrow-right-symbolic" },
            { tag: "right", direction: Qt.RightArrow, icon: "arrow-left-symbolic" },
            { tag: "invalid", direction: -1, icon: "" },
        ];
    }

    function test_horizontalArrowsSwap(data) {
        if (Qt.application.layoutDirection !== Qt.RightToLeft) {
            skip("runs in a right-to-left application (-reverse)");
        }
        const arrow = createTemporaryObject(arrowComponent, testCase, { direction: data.direction });
        compare(arrow.source.toString(), data.icon);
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
