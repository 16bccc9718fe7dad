import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Keyboard focus moving through a long form scrolls it.
TestCase {
    id: testCase
    name: "FormCardPage"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        FormCardPage {
            anchors.fill: parent

            property alias lastField: lastField
            property alias firstField: firstField

            FormCard {
                TextField {
                    id: firstField
                    Layout.fillWidth: true
                }
                Repeater {
                    model: 20
                    FormTextDelegate {
                        text: "Row " + modelData
                    }
                }
                TextField {
                    id: lastField
                    Layout.fillWidth: true
                }
            }
        }
    }

    TextField {
        id: outsideField
        x: 0
        y: 0
        width: 50
        visible: false
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_focusBelowTheFoldScrolls() {
        const page = createTemporaryObject(pageComponent, testCase);
        waitForRendering(page);
        const flickable = page.flickable;
        compare(flickable.contentY, 0);
        verify(page.lastField.mapToItem(flickable, 0, 0).y > flickable.height);

        page.lastField.forceActiveFocus(Qt.TabFocusReason);
        tryVerify(() => flickable.contentY > 0);
        const y = page.lastField.mapToItem(flickable, 0, 0).y;
        verify(y >= 0 && y + page.lastField.height <= flickable.height + 1, "focused field in view at " + y);
    }

    function test_focusOutsideDoesNotScroll() {
        const page = createTemporaryObject(pageComponent, testCase);
        waitForRendering(page);
        outsideField.visible = true;
        outsideField.forceActiveFocus();
        verify(outsideField.activeFocus);
        wait(0);
        compare(page.flickable.contentY, 0);
        outsideField.visible = false;
    }

    function test_findAncestor() {
        const page = createTemporaryObject(pageComponent, testCase);
        compare(page.findAncestor(page.lastField, item => item === page), page);
        compare(page.findAncestor(page.lastField, item => item instanceof FormCard), page.lastField.parent.parent.parent);
        compare(page.findAncestor(page.lastField, item => false), null);
    }

    function test_settings() {
        const page = createTemporaryObject(pageComponent, testCase);
        compare(page.topPadding, 0);
        compare(page.leftPadding, 0);
        compare(page.rightPadding, 0);
        verify(page.background);
    }
}
