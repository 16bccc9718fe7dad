import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import org.noven.vantile.formcard.templates as T

// Headers line up with the card below them.
TestCase {
    id: testCase
    name: "FormHeader"
    width: 800
    height: 400
    visible: true
    when: windowShown

    readonly property bool material: vantileLook === "Material"

    Component {
        id: templateHeaderComponent
        T.FormHeader {
            title: "Title"
            maximumWidth: 400
        }
    }

    Component {
        id: pairComponent
        ColumnLayout {
            property alias header: header
            property alias card: card
            spacing: 0
            FormHeader {
                id: header
                title: "Section"
                maximumWidth: 400
            }
            FormCard {
                id: card
                maximumWidth: 400
                AbstractFormDelegate {
                    contentItem: Item { implicitHeight: 30 }
                }
            }
        }
    }

    Component {
        id: actionsHeaderComponent
        T.FormHeader {
            title: "With actions"
            trailing: [
                Label { objectName: "trailingLabel"; text: "end" }
            ]
        }
    }

    Component {
        id: implicitHeaderComponent
        FormHeader {
            width: implicitWidth
            maximumWidth: 1000
            title: "A header title that must not wrap"
        }
    }

    // The header is the widest child of the column, which takes its own implicit width.
    Component {
        id: implicitColumnComponent
        ColumnLayout {
            property alias header: header
            width: implicitWidth
            spacing: 0
            FormHeader {
                id: header
                maximumWidth: 1000
                title: "A header title that must not wrap"
            }
            FormCard {
                maximumWidth: 1000
                AbstractFormDelegate {
                    contentItem: Item {
                        implicitWidth: 50
                        implicitHeight: 30
                    }
                }
            }
        }
    }

    Action {
        id: actionOne
        text: "One"
    }

    Action {
        id: actionTwo
        text: "Two"
    }

    function init() {
        failOnWarning(/.?/);
    }

    function rowOf(header) {
        return header.children[0];
    }

    function test_templateMargins_data() {
        return [
            { tag: "at maximum", width: 400, inset: 0, margin: 0 },
            { tag: "one pixel wider", width: 401, inset: 0, margin: 1 },
            { tag: "wider", width: 600, inset: 0, margin: 100 },
            { tag: "inset larger than excess", width: 420, inset: 15, margin: 15 },
            { tag: "inset only", width: 300, inset: 8, margin: 8 },
        ];
    }

    function test_templateMargins(data) {
        const header = createTemporaryObject(templateHeaderComponent, testCase, { width: data.width, _horizontalInset: data.inset });
        compare(header.cardWidthRestricted, data.width > 400);
        const row = rowOf(header);
        compare(row.x, data.margin);
        compare(row.width, data.width - 2 * data.margin);
    }

    // The title starts where the card's delegates start, restricted or not.
    function test_alignedWithCard_data() {
        return [{ tag: "unrestricted", width: 400 }, { tag: "restricted", width: 700 }];
    }

    function test_alignedWithCard(data) {
        const pair = createTemporaryObject(pairComponent, testCase, { width: data.width });
        const row = rowOf(pair.header);
        const frame = pair.card.children[0];
        if (material || pair.card.cardWidthRestricted) {
            compare(row.x, Math.max(0, frame.x));
            compare(row.width, Math.min(data.width, frame.width));
        } else {
            // The default card overhangs by its border; the header stays inside.
            compare(row.x, 0);
            compare(frame.x, -1);
        }
    }

    function test_styledPaddings() {
        const pair = createTemporaryObject(pairComponent, testCase, { width: 400 });
        const header = pair.header;
        compare(header.topPadding, Tessera.Units.largeSpacing + Tessera.Units.smallSpacing);
        compare(header.bottomPadding, Tessera.Units.smallSpacing);
        compare(header.leftPadding, Tessera.Units.largeSpacing + Tessera.Units.smallSpacing);
        pair.width = 700;
        compare(header.leftPadding, material ? FormCardUnits.horizontalPadding : Tessera.Units.smallSpacing);
        compare(header.rightPadding, header.leftPadding);
    }

    function test_actionsAndTrailing() {
        const header = createTemporaryObject(actionsHeaderComponent, testCase, { width: 500 });
        // A null entry keeps a hidden button in its place.
        header.actions = [actionOne, null, actionTwo];
        const row = rowOf(header);
        const kinds = Array.from(row.children).map(child => {
            if (child instanceof Label && child.objectName === "trailingLabel")
                return "trailing";
            if (child instanceof Label)
                return "title";
            if (child instanceof ToolButton)
                return child.visible ? child.text : "hidden";
            return "other";
        }).filter(kind => kind !== "other");
        compare(kinds, ["title", "One", "hidden", "Two", "trailing"]);
    }

    function test_titleAtImplicitWidth_data() {
        return [
            { tag: "own implicit width", component: implicitHeaderComponent, properties: {} },
            { tag: "own implicit width, wider inset", component: implicitHeaderComponent, properties: { _horizontalInset: 25 } },
            { tag: "own implicit width, with an action", component: implicitHeaderComponent, properties: { actions: [actionOne] } },
            { tag: "widest in a column", component: implicitColumnComponent, properties: {} },
        ];
    }

    // At its own implicit width a header gives its title the title's whole implicit width: the
    // implicit width counts the side inset of the row.
    function test_titleAtImplicitWidth(data) {
        const made = createTemporaryObject(data.component, testCase, data.properties);
        const header = made.header ?? made;
        const row = rowOf(header);
        const title = row.children[0];
        verify(title instanceof Label);
        waitForItemPolished(row);
        verify(!header.cardWidthRestricted);
        compare(header.width, header.implicitWidth);
        verify(title.width >= title.implicitWidth, title.width + " < " + title.implicitWidth);
        compare(title.lineCount, 1);
        compare(header.implicitWidth, row.implicitWidth + 2 * header._horizontalInset);
        if (!material && data.tag === "own implicit width") {
            // The default look has no inset: the row's own width, as ever.
            compare(header.implicitWidth, row.implicitWidth);
        }
    }
}
