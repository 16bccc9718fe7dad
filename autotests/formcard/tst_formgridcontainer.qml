import QtQuick
import QtQuick.Controls
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import org.noven.vantile.formcard.templates as T

// Grid containers: collecting their rows, the two-column rule, the surfaces and corners of each
// cell, the width restriction, and the info-card grid shown when no rows are given.
TestCase {
    id: testCase
    name: "FormGridContainer"
    width: 800
    height: 600
    visible: true
    when: windowShown

    readonly property bool material: vantileLook === "Material"

    Component {
        id: rowComponent
        AbstractFormDelegate {
            contentItem: Item { implicitHeight: 30 }
        }
    }

    Component {
        id: surfaceComponent
        Rectangle {
            objectName: "testSurface"
        }
    }

    // The template with hooks of the test's own, so that every number is known.
    Component {
        id: templateComponent
        T.FormGridContainer {
            width: 500
            maximumWidth: 400
            _borderWidth: 1
            _cornerRadius: 5
            _backgroundDelegate: surfaceComponent
        }
    }

    Component {
        id: declaredComponent
        T.FormGridContainer {
            width: 500
            _borderWidth: 1
            _cornerRadius: 5

            property alias first: first
            property alias second: second

            Item {
                objectName: "notAControl"
                implicitHeight: 20
            }
            AbstractFormDelegate {
                id: first
                contentItem: Item { implicitHeight: 30 }
            }
            AbstractFormDelegate {
                id: second
                contentItem: Item { implicitHeight: 30 }
            }
        }
    }

    Component {
        id: givenListComponent
        T.FormGridContainer {
            width: 500
            delegates: [given]

            property AbstractFormDelegate given: AbstractFormDelegate {
                contentItem: Item { implicitHeight: 30 }
            }
            property alias declared: declared

            AbstractFormDelegate {
                id: declared
                contentItem: Item { implicitHeight: 30 }
            }
        }
    }

    Component {
        id: repeatedComponent
        T.FormGridContainer {
            width: 500
            property alias repeater: repeater
            Repeater {
                id: repeater
                model: 2
                AbstractFormDelegate {
                    contentItem: Item { implicitHeight: 30 }
                }
            }
        }
    }

    Component {
        id: styledComponent
        FormGridContainer {
            width: 400
            maximumWidth: 400
        }
    }

    Component {
        id: styledCardComponent
        FormCard {
            width: 400
        }
    }

    Component {
        id: styledInfoCardComponent
        FormGridContainer.InfoCard {}
    }

    Component {
        id: templateInfoCardComponent
        T.FormGridContainer.InfoCard {}
    }

    Tessera.Action {
        id: cardAction
    }

    SignalSpy {
        id: triggeredSpy
        target: cardAction
        signalName: "triggered"
    }

    // A card object of the application's own, which takes the links of its subtitle.
    Component {
        id: linkCardComponent
        QtObject {
            property bool visible: true
            property string title: "Linked"
            property string subtitle: "<a href=\"https://example.org\">site</a>"
            property string buttonIcon
            property string tooltipText
            property int subtitleTextFormat: Text.RichText
            property Tessera.Action action
            signal linkActivated(string link)
        }
    }

    function init() {
        failOnWarning(/.?/);
        Tessera.Settings.tabletMode = false;
        Tessera.Settings.hasTransientTouchInput = false;
        cardAction.enabled = true;
        triggeredSpy.clear();
    }

    function cleanup() {
        Tessera.Settings.tabletMode = false;
        Tessera.Settings.hasTransientTouchInput = false;
    }

    function gridOf(container) {
        return container.children[0];
    }

    function infoGridOf(container) {
        return container.children[1];
    }

    // The cells in list order.
    function cellsOf(container) {
        return Array.from(gridOf(container).children).filter(item => item.delegateItem !== undefined);
    }

    function cardsOf(container) {
        const grid = infoGridOf(container).children[0];
        return Array.from(grid.children).filter(item => item instanceof QQC2.AbstractButton);
    }

    function findChild(item, name) {
        if (item.objectName === name) {
            return item;
        }
        for (const child of Array.from(item.children)) {
            const found = findChild(child, name);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function makeRows(container, count) {
        const rows = [];
        for (let i = 0; i < count; ++i) {
            rows.push(createTemporaryObject(rowComponent, testCase));
        }
        container.delegates = rows;
        return rows;
    }

    function makeCards(container, count, properties) {
        const cards = [];
        for (let i = 0; i < count; ++i) {
            cards.push(createTemporaryObject(styledInfoCardComponent, testCase,
                                             Object.assign({ title: "Card " + i }, properties || {})));
        }
        container.infoCards = cards;
        return cards;
    }

    // Each shown item's place in the grid: row by row, two to a row, the last of an odd number
    // alone and across both columns.
    function checkColumnRule(container, items, hidden, geometryOf) {
        const shown = items.filter((item, i) => !hidden.includes(i));
        const grid = gridOf(container);
        const full = container.hasDelegates ? grid.width : infoGridOf(container).children[0].width;
        let firstRowY = -1;
        for (let i = 0; i < shown.length; ++i) {
            const g = geometryOf(shown[i]);
            const alone = shown.length % 2 === 1 && i === shown.length - 1;
            const row = Math.floor(i / 2);
            if (i === 0) {
                firstRowY = g.y;
            }
            if (i % 2 === 1) {
                const left = geometryOf(shown[i - 1]);
                compare(g.y, left.y, "item " + i + " shares its row");
                verify(g.x > left.x + left.width - 1, "item " + i + " in the second column");
                fuzzyCompare(g.width, left.width, 1);
            } else if (i > 0) {
                const above = geometryOf(shown[i - 2]);
                verify(g.y >= above.y + above.height, "item " + i + " on row " + row);
            }
            if (alone) {
                verify(g.width > full * 0.9, "the last of an odd number spans both columns");
            } else if (shown.length > 1) {
                verify(g.width < full * 0.6, "item " + i + " takes one column");
            }
        }
    }

    function columnRuleRows() {
        return [
            { tag: "two", count: 2, hidden: [] },
            { tag: "three", count: 3, hidden: [] },
            { tag: "four, the second hidden", count: 4, hidden: [1] },
            { tag: "five", count: 5, hidden: [] },
            { tag: "one", count: 1, hidden: [] },
        ];
    }

    function test_collection() {
        const container = createTemporaryObject(declaredComponent, testCase);
        compare(container.delegates.length, 2);
        compare(container.delegates[0], container.first);
        compare(container.delegates[1], container.second);
        verify(container._collectChildControls);

        // Later children join at the end, once.
        const late = createTemporaryObject(rowComponent, container);
        tryCompare(container.delegates, "length", 3);
        compare(container.delegates[2], late);
        const lateCell = cellsOf(container)[2];
        compare(lateCell.delegateItem, late);
        tryVerify(() => late.parent !== container && late.parent.parent === container, 5000, "adopted by its cell's loader");
        compare(new Set(Array.from(container.delegates)).size, 3);
        compare(cellsOf(container).length, 3);
    }

    // Children a repeater creates inside the container are collected as they come.
    function test_collectionFromRepeater() {
        const container = createTemporaryObject(repeatedComponent, testCase);
        compare(container.delegates.length, 2);
        // The repeater makes three new rows; the two it destroyed stay as empty entries.
        container.repeater.model = 3;
        tryCompare(container._visibleDelegates, "length", 3);
        compare(container.delegates.length, 5);
        const rows = Array.from(container.delegates).filter(row => row !== null);
        compare(rows.length, 3);
        compare(new Set(rows).size, 3);
        for (const row of rows) {
            compare(row.parent.parent, container);
        }
    }

    function test_givenListNotExtended() {
        const container = createTemporaryObject(givenListComponent, testCase);
        verify(!container._collectChildControls);
        compare(container.delegates.length, 1);
        compare(container.delegates[0], container.given);
        createTemporaryObject(rowComponent, container);
        compare(container.delegates.length, 1);
        verify(!Array.from(container.delegates).includes(container.declared));
    }

    function test_columnRule_data() {
        return columnRuleRows();
    }

    function test_columnRule(data) {
        const container = createTemporaryObject(templateComponent, testCase);
        const rows = makeRows(container, data.count);
        for (const i of data.hidden) {
            rows[i].visible = false;
        }
        waitForRendering(container);
        const cells = cellsOf(container);
        compare(cells.length, data.count);
        const shownCount = data.count - data.hidden.length;
        for (let i = 0; i < data.count; ++i) {
            const hidden = data.hidden.includes(i);
            compare(cells[i].visible, !hidden);
            const last = i === data.count - 1;
            compare(cells[i].Layout.columnSpan, !hidden && last && shownCount % 2 === 1 ? 2 : 1, "span of cell " + i);
        }
        checkColumnRule(container, rows, data.hidden, row => row.mapToItem(container, 0, 0, row.width, row.height));
    }

    function test_hiddenRowsComeBack() {
        const container = createTemporaryObject(templateComponent, testCase);
        const rows = makeRows(container, 3);
        waitForRendering(container);
        const before = rows[1].mapToItem(container, 0, 0, rows[1].width, rows[1].height);
        rows[0].visible = false;
        // No gap: the second row moves into the first place and now pairs with the third.
        tryVerify(() => rows[1].mapToItem(container, 0, 0).x < before.x);
        tryVerify(() => rows[2].mapToItem(container, 0, 0).y === rows[1].mapToItem(container, 0, 0).y);
        rows[0].visible = true;
        tryVerify(() => rows[0].visible && rows[0].width > 0);
        tryVerify(() => rows[1].mapToItem(container, 0, 0).x === before.x);
        const after = rows[1].mapToItem(container, 0, 0, rows[1].width, rows[1].height);
        compare([after.x, after.y, after.width, after.height], [before.x, before.y, before.width, before.height]);
    }

    function test_allHidden() {
        const container = createTemporaryObject(templateComponent, testCase, { topPadding: 7, bottomPadding: 3 });
        const rows = makeRows(container, 2);
        for (const row of rows) {
            row.visible = false;
        }
        verify(container.hasDelegates);
        compare(container._visibleDelegates.length, 0);
        verify(!infoGridOf(container).visible);
        compare(container.implicitHeight, 10);
    }

    function test_noRowsNoCards() {
        const container = createTemporaryObject(templateComponent, testCase, { topPadding: 7, bottomPadding: 3 });
        verify(!container.hasDelegates);
        verify(infoGridOf(container).visible);
        verify(!gridOf(container).visible);
        compare(cardsOf(container).length, 0);
        compare(container.implicitHeight, 10);
    }

    function test_cornersAndInset_data() {
        return [
            { tag: "unrestricted", width: 400, overhang: 1 },
            { tag: "restricted", width: 401, overhang: 0 },
        ];
    }

    function test_cornersAndInset(data) {
        const container = createTemporaryObject(templateComponent, testCase, { width: data.width });
        const rows = makeRows(container, 3);
        waitForRendering(container);
        const cells = cellsOf(container);
        for (let i = 0; i < rows.length; ++i) {
            const background = rows[i].background;
            compare(background.corners.topLeftRadius, 5, "row " + i);
            compare(background.corners.topRightRadius, 5);
            compare(background.corners.bottomLeftRadius, 5);
            compare(background.corners.bottomRightRadius, 5);
            compare(rows[i].width, cells[i].width - 2);
            compare(rows[i].height, cells[i].height - 2);
            const place = rows[i].mapToItem(cells[i], 0, 0);
            compare(place.x, 1);
            compare(place.y, 1);
            const surfaceLoader = cells[i].children[0];
            compare(surfaceLoader.item.objectName, "testSurface");
            compare(surfaceLoader.x, -data.overhang);
            compare(surfaceLoader.width, cells[i].width + 2 * data.overhang);
            compare(surfaceLoader.height, cells[i].height);
        }
    }

    function test_restriction_data() {
        return [
            { tag: "at the maximum", width: 400, inset: 0, margin: 0, restricted: false },
            { tag: "one pixel wider", width: 401, inset: 0, margin: 1, restricted: true },
            { tag: "three pixels wider", width: 403, inset: 0, margin: 2, restricted: true },
            { tag: "inset wins", width: 420, inset: 15, margin: 15, restricted: true },
            { tag: "inset alone while unrestricted", width: 300, inset: 15, margin: 15, restricted: false },
            { tag: "wide", width: 600, inset: 15, margin: 100, restricted: true },
        ];
    }

    function test_restriction(data) {
        for (const withRows of [true, false]) {
            const container = createTemporaryObject(templateComponent, testCase,
                                                    { width: data.width, _horizontalInset: data.inset,
                                                      leftPadding: 3, rightPadding: 4 });
            if (withRows) {
                makeRows(container, 2);
            }
            compare(container.cardWidthRestricted, data.restricted);
            if (withRows) {
                const grid = gridOf(container);
                compare(grid.x, data.margin + 3);
                compare(grid.width, data.width - 2 * data.margin - 7);
            } else {
                const infoGrid = infoGridOf(container);
                compare(infoGrid.x, data.margin);
                compare(infoGrid.width, data.width - 2 * data.margin);
                const inner = infoGrid.children[0];
                compare(inner.x, 3);
                compare(inner.width, data.width - 2 * data.margin - 7);
            }
        }
    }

    // A new list builds new cells; their loaders take the same rows in again.
    function test_newListReadopts() {
        const container = createTemporaryObject(templateComponent, testCase);
        const rows = makeRows(container, 2);
        container.delegates = [rows[1], rows[0]];
        waitForRendering(container);
        const cells = cellsOf(container);
        compare(cells.length, 2);
        compare(cells[0].delegateItem, rows[1]);
        for (const row of rows) {
            verify(row.parent);
            compare(row.parent.parent, container);
            compare(row.parent.contentItem, row);
            verify(row.visible);
            compare(row.background.corners.topLeftRadius, 5);
        }
        verify(rows[1].mapToItem(container, 0, 0).x < rows[0].mapToItem(container, 0, 0).x);
    }

    function test_paddingCascade_data() {
        return [
            { tag: "padding", set: { padding: 4 }, expected: [4, 4, 4, 4] },
            { tag: "vertical", set: { padding: 4, verticalPadding: 6 }, expected: [6, 6, 4, 4] },
            { tag: "horizontal", set: { padding: 4, horizontalPadding: 2 }, expected: [4, 4, 2, 2] },
            { tag: "each side", set: { padding: 4, topPadding: 1, bottomPadding: 2, leftPadding: 3, rightPadding: 5 },
              expected: [1, 2, 3, 5] },
        ];
    }

    function test_paddingCascade(data) {
        const container = createTemporaryObject(templateComponent, testCase, data.set);
        compare([container.topPadding, container.bottomPadding, container.leftPadding, container.rightPadding], data.expected);
        const infoGrid = infoGridOf(container);
        compare([infoGrid.topPadding, infoGrid.bottomPadding, infoGrid.leftPadding, infoGrid.rightPadding], data.expected);
        makeRows(container, 1);
        const grid = gridOf(container);
        compare(grid.y, data.expected[0]);
        compare(container.implicitHeight, data.expected[0] + data.expected[1] + grid.implicitHeight);
    }

    // A destroyed row counts as hidden; the list keeps its entry.
    function test_destroyedRow() {
        const container = createTemporaryObject(templateComponent, testCase);
        const rows = [];
        for (let i = 0; i < 3; ++i) {
            rows.push(rowComponent.createObject(testCase));
        }
        container.delegates = rows;
        rows[2].destroy();
        tryCompare(container._visibleDelegates, "length", 2);
        compare(container.delegates.length, 3);
        const cells = cellsOf(container);
        verify(!cells[2].visible);
        compare(cells[1].Layout.columnSpan, 1);
        rows[1].destroy();
        tryCompare(container._visibleDelegates, "length", 1);
        tryCompare(cells[0].Layout, "columnSpan", 2);
        rows[0].destroy();
    }

    // Info grid.

    function test_infoColumnRule_data() {
        return columnRuleRows();
    }

    function test_infoColumnRule(data) {
        const container = createTemporaryObject(templateComponent, testCase);
        const objects = makeCards(container, data.count);
        for (const i of data.hidden) {
            objects[i].visible = false;
        }
        waitForRendering(container);
        const cards = cardsOf(container);
        compare(cards.length, data.count);
        for (let i = 0; i < data.count; ++i) {
            compare(cards[i].visible, !data.hidden.includes(i));
        }
        checkColumnRule(container, cards, data.hidden, card => card.mapToItem(container, 0, 0, card.width, card.height));
    }

    function test_infoCardContent() {
        const container = createTemporaryObject(templateComponent, testCase);
        makeCards(container, 2, { subtitle: "Below" });
        container.infoCards[0].buttonIcon = "dialog-information";
        waitForRendering(container);
        const cards = cardsOf(container);
        for (const card of cards) {
            verify(card.implicitHeight > 0);
            tryVerify(() => card.implicitHeight === card.implicitContentHeight + 2 * Tessera.Units.largeSpacing);
            verify(card.height >= card.implicitHeight);
            compare(card.Accessible.name, card.modelData.title + " Below");
            compare(card.Accessible.role, Accessible.Note);
        }
        compare(findChild(cards[0], "infoCardTitle").horizontalAlignment, Text.AlignLeft);
        compare(findChild(cards[0], "infoCardSubtitle").horizontalAlignment, Text.AlignLeft);
        compare(findChild(cards[1], "infoCardTitle").horizontalAlignment, Text.AlignHCenter);
        compare(findChild(cards[1], "infoCardSubtitle").horizontalAlignment, Text.AlignHCenter);
        compare(container.implicitHeight, infoGridOf(container).implicitHeight);

        // Without a subtitle only the title shows.
        container.infoCards[1].subtitle = "";
        verify(!findChild(cards[1], "infoCardSubtitle").visible);
        compare(cards[1].Accessible.name, "Card 1 ");
    }

    function test_infoCardFeedback() {
        const container = createTemporaryObject(templateComponent, testCase);
        makeCards(container, 2);
        container.infoCards[0].action = cardAction;
        waitForRendering(container);
        const cards = cardsOf(container);
        const overlay = findChild(cards[0], "feedbackOverlay");
        const bare = findChild(cards[1], "feedbackOverlay");
        compare(cards[0].Accessible.role, Accessible.Button);
        verify(cards[0].hoverEnabled);

        mouseMove(cards[0]);
        tryCompare(cards[0], "hovered", true);
        compare(cards[0]._overlayAlpha, 0.07);
        tryVerify(() => Math.abs(overlay.color.a - 0.07) < 0.01);
        Tessera.Settings.tabletMode = true;
        compare(cards[0]._overlayAlpha, 0);
        Tessera.Settings.tabletMode = false;

        mousePress(cards[0]);
        compare(cards[0]._overlayAlpha, 0.2);
        tryVerify(() => Math.abs(overlay.color.a - 0.2) < 0.01);
        mouseRelease(cards[0]);
        compare(triggeredSpy.count, 1);

        // No action: no feedback and nothing triggered.
        mouseMove(cards[1]);
        tryCompare(cards[1], "hovered", true);
        mousePress(cards[1]);
        compare(cards[1]._overlayAlpha, 0);
        compare(bare.color.a, 0);
        mouseRelease(cards[1]);
        compare(triggeredSpy.count, 1);

        // A disabled action disables its card.
        cardAction.enabled = false;
        mouseMove(cards[0]);
        compare(cards[0]._overlayAlpha, 0);
        mouseClick(cards[0]);
        compare(triggeredSpy.count, 1);

        Tessera.Settings.hasTransientTouchInput = true;
        verify(!cards[0].hoverEnabled);
    }

    function test_infoCardInsets() {
        const container = createTemporaryObject(templateComponent, testCase, { width: 400 });
        makeCards(container, 1);
        const card = cardsOf(container)[0];
        compare(card.leftInset, -1);
        compare(card.rightInset, -1);
        container.width = 401;
        compare(card.leftInset, 0);
        compare(card.rightInset, 0);
    }

    function test_infoCardToolTip() {
        const container = createTemporaryObject(templateComponent, testCase);
        makeCards(container, 2);
        container.infoCards[0].tooltipText = "More about it";
        waitForRendering(container);
        const cards = cardsOf(container);

        // Without a text: never asked for.
        mouseMove(cards[1]);
        tryCompare(cards[1], "hovered", true);
        verify(!cards[1]._showToolTip);

        mouseMove(cards[0]);
        const hoveredAt = Date.now();
        tryCompare(cards[0], "hovered", true);
        verify(cards[0]._showToolTip);
        compare(cards[0].ToolTip.delay, Tessera.Units.toolTipDelay);
        tryVerify(() => cards[0].ToolTip.visible, 5000);
        verify(Date.now() - hoveredAt >= Tessera.Units.toolTipDelay - 50, "shown after the delay");
        const toolTip = cards[0].ToolTip.toolTip;
        compare(toolTip.text, "More about it");
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
        tryCompare(toolTip, "visible", false);
    }

    function test_subtitleLinks() {
        const container = createTemporaryObject(templateComponent, testCase);
        const own = createTemporaryObject(linkCardComponent, testCase);
        const plain = createTemporaryObject(styledInfoCardComponent, testCase, { subtitle: "<a href=\"x\">x</a>" });
        container.infoCards = [own, plain];
        const spy = createTemporaryObject(signalSpyComponent, testCase, { target: own, signalName: "linkActivated" });
        const cards = cardsOf(container);
        findChild(cards[0], "infoCardSubtitle").linkActivated("https://example.org");
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], "https://example.org");
        // An InfoCard has nothing to take the link: ignored, without a warning.
        findChild(cards[1], "infoCardSubtitle").linkActivated("x");
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    // The styled containers.

    function test_styledRestriction() {
        const container = createTemporaryObject(styledComponent, testCase);
        const rows = makeRows(container, 2);
        waitForRendering(container);
        const surface = cellsOf(container)[0].children[0].item;
        if (material) {
            compare(container._borderWidth, 0);
            compare(container._horizontalInset, Tessera.Units.largeSpacing);
            compare(container._cornerRadius, 12);
            compare(surface.radius, 12);
            compare(surface.border.width, 0);
            compare(rows[0].background.corners.topLeftRadius, 12);
            container.width = 401;
            compare(container._cornerRadius, 12);
        } else {
            compare(container._borderWidth, 1);
            compare(container._horizontalInset, 0);
            verify(!container.cardWidthRestricted);
            compare(container._cornerRadius, 0);
            verify(!surface.rounded);
            compare(surface.radius, 0);
            compare(surface.border.width, 1);
            container.width = 401;
            compare(container._cornerRadius, Tessera.Units.cornerRadius);
            verify(surface.rounded);
            compare(surface.radius, Tessera.Units.cornerRadius);
            compare(rows[0].background.corners.topLeftRadius, Tessera.Units.cornerRadius);
        }
    }

    function test_materialDarkElevation() {
        if (!material) {
            skip("Material look only");
        }
        const container = createTemporaryObject(styledComponent, testCase);
        makeRows(container, 1);
        const card = createTemporaryObject(styledCardComponent, testCase);
        container.Material.theme = Material.Dark;
        card.Material.theme = Material.Dark;
        const surface = cellsOf(container)[0].children[0].item;
        compare(surface.Material.elevation, 2);
        compare(card._background.Material.elevation, 1);
        verify(surface.shadow.size > card._background.shadow.size);
        container.Material.theme = Material.Light;
        compare(surface.Material.elevation, 1);
    }

    function test_styledInfoCards() {
        const container = createTemporaryObject(styledComponent, testCase);
        const styled = createTemporaryObject(styledInfoCardComponent, testCase, { title: "Styled" });
        const plain = createTemporaryObject(templateInfoCardComponent, testCase, { title: "Template" });
        container.infoCards = [styled, plain];
        verify(!container.hasDelegates);
        const cards = cardsOf(container);
        compare(cards.length, 2);
        compare(findChild(cards[0], "infoCardTitle").text, "Styled");
        compare(findChild(cards[1], "infoCardTitle").text, "Template");
        verify(cards[0].background.children[0].item, "a surface of the style");
        compare(cards[0].leftInset, material ? 0 : -1);
    }
}
