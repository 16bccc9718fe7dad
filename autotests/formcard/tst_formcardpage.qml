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
            property alias middleField: middleField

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
            }
            FormHeader {
                title: "Second card"
            }
            // A field deep in the page with more rows below it, so that no scrolling limit
            // hides where the page puts it.
            FormCard {
                FormTextDelegate {
                    text: "Above the field"
                }
                TextField {
                    id: middleField
                    Layout.fillWidth: true
                }
                Repeater {
                    model: 20
                    FormTextDelegate {
                        text: "More " + modelData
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

    function inView(page, field) {
        const y = field.mapToItem(page.flickable, 0, 0).y;
        return y >= 0 && y + field.height <= page.flickable.height + 1;
    }

    function test_focusBelowTheFoldScrolls_data() {
        return [{ tag: "deep in the page", field: "middleField" }, { tag: "at the end", field: "lastField" }];
    }

    function test_focusBelowTheFoldScrolls(data) {
        const page = createTemporaryObject(pageComponent, testCase);
        waitForRendering(page);
        const flickable = page.flickable;
        const field = page[data.field];
        compare(flickable.contentY, 0);
        verify(field.mapToItem(flickable, 0, 0).y > flickable.height);

        field.forceActiveFocus(Qt.TabFocusReason);
        tryVerify(() => flickable.contentY > 0);
        verify(inView(page, field), "focused field at " + field.mapToItem(flickable, 0, 0).y);

        // Back up to the first field: the page scrolls back to show it.
        page.firstField.forceActiveFocus(Qt.BacktabFocusReason);
        verify(inView(page, page.firstField), "first field at " + page.firstField.mapToItem(flickable, 0, 0).y);
    }

    // Scrolled part way down: a field outside the page taking focus leaves the page where it is.
    function test_focusOutsideDoesNotScroll() {
        const page = createTemporaryObject(pageComponent, testCase);
        waitForRendering(page);
        const flickable = page.flickable;
        flickable.contentY = 100;
        outsideField.visible = true;
        outsideField.forceActiveFocus(Qt.TabFocusReason);
        verify(outsideField.activeFocus);
        compare(flickable.contentY, 100);
        outsideField.visible = false;
    }

    function test_findAncestor() {
        const page = createTemporaryObject(pageComponent, testCase);
        compare(page.findAncestor(page.lastField, item => item === page), page);
        compare(page.findAncestor(page.lastField, item => item instanceof FormCard), page.lastField.parent.parent.parent);
        compare(page.findAncestor(page.lastField, item => false), null);
    }

    Component {
        id: coloursComponent
        Item {
            property alias window: window
            property alias view: view
            Item {
                id: window
                Tessera.Theme.colorSet: Tessera.Theme.Window
                Tessera.Theme.inherit: false
            }
            Item {
                id: view
                Tessera.Theme.colorSet: Tessera.Theme.View
                Tessera.Theme.inherit: false
            }
        }
    }

    function test_settings() {
        const page = createTemporaryObject(pageComponent, testCase);
        compare(page.topPadding, 0);
        compare(page.leftPadding, 0);
        compare(page.rightPadding, 0);
        verify(page.background);

        // Half way between the window and the view background.
        const colours = createTemporaryObject(coloursComponent, testCase);
        const expected = Tessera.ColorUtils.linearInterpolation(colours.window.Tessera.Theme.backgroundColor,
                                                               colours.view.Tessera.Theme.backgroundColor, 0.5);
        compare(page.background.color, expected);
    }

    // The cards go into one column, stacked without gaps.
    function test_cardsInOneColumn() {
        const page = createTemporaryObject(pageComponent, testCase);
        const cards = Array.from(page.cards);
        compare(cards.length, 3);
        const column = cards[0].parent;
        verify(column instanceof ColumnLayout);
        compare(column.spacing, 0);
        for (const card of cards) {
            compare(card.parent, column);
        }
        waitForItemPolished(column);
        compare(cards[1].y, cards[0].y + cards[0].height);
    }
}
