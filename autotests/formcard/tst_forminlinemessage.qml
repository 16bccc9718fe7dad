import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// The status box under entry rows, and the placeholder row of an empty card.
TestCase {
    id: testCase
    name: "FormInlineMessage"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: messageComponent
        FormInlineMessage {
            width: 300
        }
    }

    Component {
        id: placeholderComponent
        FormPlaceholderMessageDelegate {
            width: 300
        }
    }

    SignalSpy {
        id: linkSpy
    }

    function init() {
        failOnWarning(/.?/);
        linkSpy.clear();
        linkSpy.target = null;
    }

    function icon(message) {
        return message.children[0].children[0];
    }

    function label(message) {
        return message.children[0].children[1];
    }

    function test_kinds_data() {
        return [
            { tag: "information", type: Tessera.MessageType.Information, accent: "activeTextColor", icon: "emblem-information", description: "Note" },
            { tag: "positive", type: Tessera.MessageType.Positive, accent: "positiveTextColor", icon: "emblem-success", description: "Success" },
            { tag: "warning", type: Tessera.MessageType.Warning, accent: "neutralTextColor", icon: "emblem-warning", description: "Warning" },
            { tag: "error", type: Tessera.MessageType.Error, accent: "negativeTextColor", icon: "emblem-error", description: "Error" },
            { tag: "unknown value", type: 42, accent: "activeTextColor", icon: "emblem-information", description: "Note" },
            { tag: "negative value", type: -1, accent: "activeTextColor", icon: "emblem-information", description: "Note" },
        ];
    }

    function test_kinds(data) {
        const message = createTemporaryObject(messageComponent, testCase, { text: "Saved", type: data.type });
        checkKind(message, data);
    }

    function test_kindsShownLater_data() {
        return test_kinds_data();
    }

    // A box hidden at first (as under most entry rows) looks and reads the same once shown.
    function test_kindsShownLater(data) {
        const message = createTemporaryObject(messageComponent, testCase, { visible: false, text: "Draft" });
        message.type = data.type;
        message.text = "Saved";
        message.visible = true;
        checkKind(message, data);
        verify(!message.Accessible.ignored);
        verify(icon(message).Accessible.ignored);
        verify(label(message).Accessible.ignored);
        compare(label(message).text, "Saved");
        waitForItemPolished(message.children[0]);
        compare(message.implicitHeight, message.children[0].implicitHeight + 2 * Tessera.Units.mediumSpacing);
        message.visible = false;
        verify(message.Accessible.ignored);
    }

    function checkKind(message, data) {
        compare(message.accentColor, Tessera.Theme[data.accent]);
        compare(message.color, Tessera.ColorUtils.linearInterpolation(Tessera.Theme.backgroundColor, Tessera.Theme[data.accent], 0.2));
        compare(icon(message).source, data.icon);
        compare(icon(message).color, Tessera.Theme[data.accent]);
        compare(message.Accessible.description, data.description);
        compare(message.Accessible.name, "Saved");
        compare(message.Accessible.role, Accessible.AlertMessage);
        compare(message.radius, Tessera.Units.cornerRadius);
    }

    function test_implicitSize() {
        const message = createTemporaryObject(messageComponent, testCase, { text: "Short" });
        const row = message.children[0];
        waitForItemPolished(row);
        compare(message.implicitWidth, row.implicitWidth + 2 * Tessera.Units.mediumSpacing);
        compare(message.implicitHeight, row.implicitHeight + 2 * Tessera.Units.mediumSpacing);
        compare(row.spacing, Tessera.Units.largeSpacing);
        compare(icon(message).width, Tessera.Units.iconSizes.smallMedium);
        compare(label(message).x, Tessera.Units.iconSizes.smallMedium + Tessera.Units.largeSpacing);
    }

    function test_longTextWrapsIconOnTop() {
        const message = createTemporaryObject(messageComponent, testCase, { text: "Short" });
        const row = message.children[0];
        waitForItemPolished(row);
        // One line: the text is centred against the icon.
        const oneLine = label(message);
        fuzzyCompare(oneLine.y + oneLine.height / 2, icon(message).y + icon(message).height / 2, 1);

        message.text = "A long status message that cannot fit on one line of this box wraps onto several lines instead";
        waitForItemPolished(row);
        verify(label(message).lineCount > 1);
        verify(label(message).width <= 300 - 2 * Tessera.Units.mediumSpacing - Tessera.Units.iconSizes.smallMedium - Tessera.Units.largeSpacing);
        compare(icon(message).y, 0);
        tryCompare(message, "height", label(message).height + 2 * Tessera.Units.mediumSpacing);
    }

    function test_alertOnlyWhileVisible() {
        const message = createTemporaryObject(messageComponent, testCase, { text: "Error", type: Tessera.MessageType.Error });
        verify(!message.Accessible.ignored);
        message.visible = false;
        verify(message.Accessible.ignored);
        message.visible = true;
        verify(!message.Accessible.ignored);
        verify(icon(message).Accessible.ignored);
        verify(label(message).Accessible.ignored);
    }

    // Placeholder message row.

    function parts(placeholder) {
        const column = placeholder.contentItem;
        return { icon: column.children[0], heading: column.children[1], explanation: column.children[2] };
    }

    function test_placeholderSettings() {
        const placeholder = createTemporaryObject(placeholderComponent, testCase, { text: "Nothing yet", explanation: "Add something" });
        compare(placeholder.topPadding, Tessera.Units.gridUnit);
        compare(placeholder.bottomPadding, Tessera.Units.gridUnit);
        compare(placeholder.leftPadding, FormCardUnits.horizontalPadding);
        compare(placeholder.icon.width, Tessera.Units.iconSizes.medium);
        compare(placeholder.icon.height, Tessera.Units.iconSizes.medium);
        compare(placeholder.background, null);
        compare(placeholder.Accessible.description, "Add something");
        const p = parts(placeholder);
        verify(p.heading instanceof Tessera.Heading);
        compare(p.heading.level, 3);
        compare(p.heading.type, Tessera.Heading.Type.Primary);
        compare(p.heading.opacity, 0.65);
        compare(p.explanation.opacity, 0.65);
        verify(p.heading.Accessible.ignored);
        verify(p.explanation.Accessible.ignored);
    }

    function test_placeholderIcon_data() {
        return [
            { tag: "none", source: "", name: "", shown: "" },
            { tag: "name", source: "", name: "document-new", shown: "document-new" },
            { tag: "source before name", source: Qt.resolvedUrl("data/placeholder.svg"), name: "document-new", shown: Qt.resolvedUrl("data/placeholder.svg").toString() },
        ];
    }

    function test_placeholderIcon(data) {
        const placeholder = createTemporaryObject(placeholderComponent, testCase, { text: "Nothing yet" });
        placeholder.icon.name = data.name;
        placeholder.icon.source = data.source;
        const p = parts(placeholder);
        waitForItemPolished(placeholder.contentItem);
        compare(String(p.icon.source), data.shown);
        compare(p.icon.visible, data.shown !== "");
        compare(p.heading.y, data.shown === "" ? 0 : Tessera.Units.iconSizes.medium + Tessera.Units.smallSpacing);
        if (data.shown !== "") {
            compare(p.icon.opacity, 0.5);
            compare(p.icon.width, Tessera.Units.iconSizes.medium);
            compare(Math.round(p.icon.x + p.icon.width / 2), Math.round(placeholder.contentItem.width / 2));
        }
    }

    function test_placeholderEmpty() {
        const placeholder = createTemporaryObject(placeholderComponent, testCase);
        waitForItemPolished(placeholder.contentItem);
        compare(placeholder.implicitHeight, 2 * Tessera.Units.gridUnit);
        const p = parts(placeholder);
        verify(!p.heading.visible);
        verify(!p.explanation.visible);
        placeholder.text = "Heading only";
        verify(p.heading.visible);
        verify(!p.explanation.visible);
        tryVerify(() => placeholder.implicitHeight > 2 * Tessera.Units.gridUnit);
    }

    function test_placeholderLinks() {
        const placeholder = createTemporaryObject(placeholderComponent, testCase, {
            text: "Nothing found",
            explanation: "<a href=\"https://example.org/help\">Read the help</a> and try again"
        });
        const p = parts(placeholder);
        waitForItemPolished(placeholder.contentItem);
        const clickSpy = createTemporaryObject(spyComponent, testCase, { target: placeholder, signalName: "clicked" });
        const hoverSpy = createTemporaryObject(spyComponent, testCase, { target: placeholder, signalName: "linkHovered" });
        linkSpy.target = placeholder;
        linkSpy.signalName = "linkActivated";

        // Centred text: find the link's first letters from the left edge of the painted text.
        const linkX = (p.explanation.width - p.explanation.contentWidth) / 2 + 5;
        const linkY = p.explanation.height / 4;
        mouseMove(p.explanation, linkX, linkY);
        tryCompare(placeholder, "hoveredLink", "https://example.org/help");
        compare(hoverSpy.count, 1);
        compare(hoverSpy.signalArguments[0][0], "https://example.org/help");

        mouseClick(p.explanation, linkX, linkY);
        tryCompare(linkSpy, "count", 1);
        compare(linkSpy.signalArguments[0][0], "https://example.org/help");
        // The row itself does nothing with the click.
        compare(clickSpy.count, 0);

        mouseMove(placeholder, 2, 2);
        tryCompare(placeholder, "hoveredLink", "");
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
