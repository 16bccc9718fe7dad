import QtQuick
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Cards: automatic separators, first and last visible delegates, width restriction.
TestCase {
    id: testCase
    name: "FormCard"
    width: 800
    height: 600
    visible: true
    when: windowShown

    readonly property bool material: vantileLook === "Material"

    Component {
        id: delegateComponent
        AbstractFormDelegate {
            contentItem: Item { implicitHeight: 30 }
        }
    }

    Component {
        id: cardComponent
        FormCard {
            width: 500
            maximumWidth: 400
            autoSeparators: true

            property alias first: first
            property alias second: second
            property alias third: third
            property alias empty: empty

            Item {
                id: empty
                // Zero height: never a delegate.
            }
            AbstractFormDelegate {
                id: first
                contentItem: Item { implicitHeight: 30 }
            }
            AbstractFormDelegate {
                id: second
                contentItem: Item { implicitHeight: 30 }
            }
            AbstractFormDelegate {
                id: third
                contentItem: Item { implicitHeight: 30 }
            }
        }
    }

    Component {
        id: repeaterCardComponent
        FormCard {
            width: 500
            autoSeparators: true
            Repeater {
                model: 3
                AbstractFormDelegate {
                    contentItem: Item { implicitHeight: 30 }
                }
            }
        }
    }

    Component {
        id: nestedCardComponent
        FormCard {
            width: 500
            maximumWidth: 400
            autoSeparators: true

            property alias lone: lone
            property alias group: group
            property alias inner: inner

            AbstractFormDelegate {
                id: lone
                contentItem: Item { implicitHeight: 30 }
            }
            ColumnLayout {
                id: group
                spacing: 0
                AbstractFormDelegate {
                    id: inner
                    contentItem: Item { implicitHeight: 30 }
                }
                AbstractFormDelegate {
                    contentItem: Item { implicitHeight: 30 }
                }
            }
        }
    }

    Component {
        id: explicitSeparatorCardComponent
        FormCard {
            width: 500
            autoSeparators: true

            property alias first: first
            property alias separator: separator
            property alias second: second

            AbstractFormDelegate {
                id: first
                contentItem: Item { implicitHeight: 30 }
            }
            FormDelegateSeparator {
                id: separator
            }
            AbstractFormDelegate {
                id: second
                contentItem: Item { implicitHeight: 30 }
            }
        }
    }

    Component {
        id: widthCardComponent
        FormCard {
            width: implicitWidth
            maximumWidth: 1000

            property alias narrow: narrow
            property alias wide: wide

            AbstractFormDelegate {
                id: narrow
                contentItem: Item {
                    implicitWidth: 150
                    implicitHeight: 30
                }
            }
            AbstractFormDelegate {
                id: wide
                contentItem: Item {
                    implicitWidth: 260
                    implicitHeight: 30
                }
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function frameOf(card) {
        return card.children[0];
    }

    function separatorsOf(card) {
        const result = [];
        for (const child of Array.from(frameOf(card).children)) {
            if (child.objectName === "automaticSeparator") {
                result.push(child);
            }
        }
        return result;
    }

    function checkSeparators(card, delegates) {
        const separators = separatorsOf(card);
        compare(separators.length, Math.max(0, delegates.length - 1));
        for (let i = 0; i < separators.length; ++i) {
            compare(separators[i].above, delegates[i], "separator " + i + " above");
            compare(separators[i].below, delegates[i + 1], "separator " + i + " below");
        }
        compare(card._visibleDelegates.length, delegates.length);
        const column = frameOf(card).contentItem;
        compare(column._firstVisibleItem, delegates.length > 0 ? delegates[0] : null);
        compare(column._lastVisibleItem, delegates.length > 0 ? delegates[delegates.length - 1] : null);
        compare(column.spacing, separators.length > 0 ? separators[0].implicitHeight : 0);
    }

    function test_separatorsFollowVisibility() {
        const card = createTemporaryObject(cardComponent, testCase);
        checkSeparators(card, [card.first, card.second, card.third]);

        card.second.visible = false;
        checkSeparators(card, [card.first, card.third]);
        card.second.visible = true;
        checkSeparators(card, [card.first, card.second, card.third]);

        card.first.visible = false;
        card.third.visible = false;
        checkSeparators(card, [card.second]);
        card.second.visible = false;
        checkSeparators(card, []);
        card.first.visible = true;
        card.third.visible = true;
        checkSeparators(card, [card.first, card.third]);

        card.autoSeparators = false;
        compare(separatorsOf(card).length, 0);
        compare(frameOf(card).contentItem.spacing, 0);
    }

    // Each separator fills the gap below its upper delegate.
    function test_separatorGeometry() {
        const card = createTemporaryObject(cardComponent, testCase);
        const column = frameOf(card).contentItem;
        waitForRendering(card);
        for (const separator of separatorsOf(card)) {
            compare(separator.x, column.x + separator.hMargins);
            compare(separator.width, Math.max(0, column.width - 2 * separator.hMargins));
            compare(separator.y, column.y + separator.above.y + separator.above.height);
            compare(separator.below.y, separator.above.y + separator.above.height + column.spacing);
        }
    }

    function test_zeroHeightDelegateIsNeverFirst() {
        const card = createTemporaryObject(cardComponent, testCase);
        card.first.Layout.maximumHeight = 0;
        tryCompare(card.first, "height", 0);
        checkSeparators(card, [card.second, card.third]);
        card.first.Layout.maximumHeight = Number.POSITIVE_INFINITY;
        tryVerify(() => card.first.height > 0);
        checkSeparators(card, [card.first, card.second, card.third]);
    }

    function test_hiddenCard() {
        const card = createTemporaryObject(cardComponent, testCase);
        const height = card.implicitHeight;
        verify(card.implicitWidth > 0);
        card.visible = false;
        compare(card.implicitWidth, 0);
        compare(card.implicitHeight, height);
        checkSeparators(card, []);
        card.visible = true;
        checkSeparators(card, [card.first, card.second, card.third]);
    }

    function test_repeaterDelegates() {
        const card = createTemporaryObject(repeaterCardComponent, testCase);
        const column = frameOf(card).contentItem;
        const created = Array.from(column.children).filter(child => child instanceof AbstractFormDelegate);
        compare(created.length, 3);
        checkSeparators(card, created);
        // The separators are never delegates.
        for (const item of Array.from(card.delegates)) {
            verify(item.objectName !== "automaticSeparator");
        }
    }

    function test_outerCornersOnly() {
        const card = createTemporaryObject(cardComponent, testCase);
        verify(card.cardWidthRestricted);
        const radius = card._cornerRadius;
        verify(radius > 0);
        const radii = delegate => [delegate.background._topRadius, delegate.background._bottomRadius];
        compare(radii(card.first), [radius, 0]);
        compare(radii(card.second), [0, 0]);
        compare(radii(card.third), [0, radius]);
        compare(card.first.background.corners.topLeftRadius, radius);
        compare(card.first.background.corners.bottomLeftRadius, 0);

        card.third.visible = false;
        compare(radii(card.second), [0, radius]);
        card.first.visible = false;
        compare(radii(card.second), [radius, radius]);
    }

    // A nested layout is one delegate; the delegates inside it find no card contract.
    function test_nestedLayoutIsOneDelegate() {
        const card = createTemporaryObject(nestedCardComponent, testCase);
        verify(card._cornerRadius > 0);
        checkSeparators(card, [card.lone, card.group]);
        compare(card.inner.background._cornerRadius, 0);
        compare(card.inner.background._topRadius, 0);
        compare(card.inner.background._bottomRadius, 0);
        compare(card.lone.background._topRadius, card._cornerRadius);
        compare(card.lone.background._bottomRadius, 0);
    }

    // A separator the application places in the column is a delegate like any other.
    function test_explicitSeparatorCountsAsDelegate() {
        const card = createTemporaryObject(explicitSeparatorCardComponent, testCase);
        checkSeparators(card, [card.first, card.separator, card.second]);
    }

    function test_insetLargerThanHalfTheExcess() {
        const card = createTemporaryObject(cardComponent, testCase, { width: 420, _horizontalInset: 30 });
        verify(card.cardWidthRestricted);
        compare(frameOf(card).x, 30);
        compare(frameOf(card).width, 420 - 60);
        card.width = 500;
        compare(frameOf(card).x, 50);
    }

    // The side margin of the surface, in both looks.
    function test_widthRestriction_data() {
        return [
            { tag: "at maximum", width: 400, restricted: false },
            { tag: "one pixel wider", width: 401, restricted: true },
            { tag: "three pixels wider", width: 403, restricted: true },
            { tag: "much wider", width: 700, restricted: true },
            { tag: "narrower", width: 200, restricted: false },
        ];
    }

    function test_widthRestriction(data) {
        const card = createTemporaryObject(cardComponent, testCase, { width: data.width });
        compare(card.cardWidthRestricted, data.restricted);
        const inset = card._horizontalInset;
        const expected = data.restricted
            ? Math.max(inset, Math.round((data.width - card.maximumWidth) / 2))
            : inset - card._borderWidth;
        const frame = frameOf(card);
        compare(frame.x, expected);
        compare(frame.width, data.width - 2 * expected);
    }

    function test_defaultCardLook() {
        if (material) {
            skip("default look only");
        }
        const card = createTemporaryObject(cardComponent, testCase, { width: 400 });
        const frame = frameOf(card);
        // Square, and the side borders just outside the card.
        compare(card._borderWidth, 1);
        compare(card._cornerRadius, 0);
        compare(card._background.radius, 0);
        compare(frame.x, -1);
        compare(frame.width, 402);
        compare(card._background.border.width, 1);

        card.width = 401;
        compare(card._cornerRadius, Tessera.Units.cornerRadius);
        compare(card._background.radius, Tessera.Units.cornerRadius);
        compare(card._background.rounded, true);
        compare(frame.x, 1);
        compare(frame.width, 399);
    }

    function test_rowsAtImplicitWidth_data() {
        return [
            { tag: "look's own", properties: {} },
            { tag: "with padding", properties: { padding: 7 } },
            { tag: "uneven padding", properties: { leftPadding: 3, rightPadding: 11 } },
            { tag: "wider inset", properties: { _horizontalInset: 25 } },
        ];
    }

    // At its own implicit width a card gives every row at least the row's implicit width: the
    // implicit width counts the side border or the surface's inset, whichever is wider.
    function test_rowsAtImplicitWidth(data) {
        const card = createTemporaryObject(widthCardComponent, testCase, data.properties);
        const column = frameOf(card).contentItem;
        waitForItemPolished(column);
        verify(!card.cardWidthRestricted);
        compare(card.implicitWidth, card.leftPadding + card.rightPadding + column.implicitWidth
                + 2 * Math.max(card._borderWidth, card._horizontalInset));
        compare(card.width, card.implicitWidth);
        for (const row of [card.narrow, card.wide]) {
            verify(row.width >= row.implicitWidth, row.width + " < " + row.implicitWidth);
        }
        // The widest row gets no more than its own width either, beyond a border wider than the inset.
        const inset = card._horizontalInset;
        compare(card.wide.width, card.wide.implicitWidth + 2 * (Math.max(card._borderWidth, inset) - inset));
        if (!material && data.tag === "look's own") {
            // The default look: the border of 1 on each side, as ever.
            compare(card.implicitWidth, column.implicitWidth + 2);
        }
    }
}
