import QtQuick
import QtTest
import org.noven.vantile.formcard

TestCase {
    id: testCase
    name: "FormArrow"

    Component {
        id: arrowComponent
        FormArrow {}
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_iconByDirection_data() {
        return [
            { tag: "up", direction: Qt.UpArrow, icon: "arrow-up-symbolic" },
            { tag: "down", direction: Qt.DownArrow, icon: "arrow-down-symbolic" },
            { tag: "left", direction: Qt.LeftArrow, icon: "arrow-left-symbolic" },
            { tag: "right", direction: Qt.RightArrow, icon: "arrow-right-symbolic" },
            { tag: "no arrow", direction: Qt.NoArrow, icon: "" },
            { tag: "invalid", direction: 42, icon: "" },
        ];
    }

    function test_iconByDirection(data) {
        compare(Qt.application.layoutDirection, Qt.LeftToRight);
        const arrow = createTemporaryObject(arrowComponent, testCase, { direction: data.direction });
        compare(arrow.source.toString(), data.icon);
        compare(arrow.implicitWidth, 12);
        compare(arrow.implicitHeight, 12);
    }

    function test_defaultDirection() {
        const arrow = createTemporaryObject(arrowComponent, testCase);
        compare(arrow.direction, Qt.RightArrow);
        compare(arrow.source.toString(), "arrow-right-symbolic");
    }
}
