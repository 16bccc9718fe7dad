import QtQuick
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

TestCase {
    id: testCase
    name: "FormDelegateLayout"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: layoutComponent
        FormDelegateLayout {
            width: 300
            leadingPadding: 7
            trailingPadding: 9

            property alias body: body

            Rectangle {
                id: body
                implicitWidth: 50
                implicitHeight: 20
                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: sideComponent
        Rectangle {
            implicitWidth: 30
            implicitHeight: 10
        }
    }

    Component {
        id: choiceComponent
        FormChoiceDelegateLayout {
            width: 300
            Rectangle {
                implicitWidth: 40
                implicitHeight: 20
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function contentRow(layout) {
        return layout.body.parent;
    }

    function test_noSideItems() {
        const layout = createTemporaryObject(layoutComponent, testCase);
        waitForItemPolished(layout);
        compare(contentRow(layout).x, 0);
        compare(contentRow(layout).width, 300);
    }

    function test_sideItems_data() {
        return [{ tag: "leading", side: "leading" }, { tag: "trailing", side: "trailing" }];
    }

    function test_sideItems(data) {
        const layout = createTemporaryObject(layoutComponent, testCase);
        const item = createTemporaryObject(sideComponent, testCase);
        layout[data.side] = item;
        const gap = data.side === "leading" ? 7 : 9;
        waitForItemPolished(layout);
        compare(contentRow(layout).width, 300 - 30 - gap);
        compare(contentRow(layout).x, data.side === "leading" ? 30 + 7 : 0);
        compare(item.width, 30);

        // Hidden: no width, no gap.
        item.visible = false;
        waitForItemPolished(layout);
        compare(contentRow(layout).width, 300);
        compare(contentRow(layout).x, 0);

        item.visible = true;
        waitForItemPolished(layout);
        compare(contentRow(layout).width, 300 - 30 - gap);

        // Taken away: no width, no gap; given again: both back.
        layout[data.side] = null;
        waitForItemPolished(layout);
        compare(contentRow(layout).width, 300);
        compare(contentRow(layout).x, 0);

        layout[data.side] = item;
        waitForItemPolished(layout);
        compare(contentRow(layout).width, 300 - 30 - gap);
        compare(contentRow(layout).x, data.side === "leading" ? 30 + 7 : 0);
        compare(item.width, 30);
    }

    function test_choiceDescription() {
        const layout = createTemporaryObject(choiceComponent, testCase);
        waitForItemPolished(layout);
        const rowHeight = layout.implicitHeight;
        verify(!layout.descriptionItem.visible);
        compare(layout.leadingPadding, Tessera.Units.smallSpacing);

        layout.description = "More about this choice";
        waitForItemPolished(layout);
        verify(layout.descriptionItem.visible);
        compare(layout.implicitHeight, rowHeight + FormCardUnits.verticalSpacing + layout.descriptionItem.implicitHeight);
        compare(layout.descriptionItem.color, Tessera.Theme.disabledTextColor);
    }
}
