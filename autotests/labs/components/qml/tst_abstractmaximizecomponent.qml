import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.labs.components as Labs

TestCase {
    id: testCase

    name: "AbstractMaximizeComponent"
    width: 800
    height: 600
    // The viewer lies on this window's overlay: a second window would take the pointer away.
    visible: true
    when: windowShown

    // A viewer of the kind an application derives, with a caption that the user can hide.
    component CaptionedViewer: Labs.AbstractMaximizeComponent {
        property bool hideCaption: false
    }

    Component {
        id: viewerComponent
        Labs.AbstractMaximizeComponent {}
    }

    Component {
        id: captionedComponent
        CaptionedViewer {}
    }

    Component {
        id: itemComponent
        Item {}
    }

    Component {
        id: actionComponent
        Tessera.Action {}
    }

    function init() {
        failOnWarning(/.?/);
    }

    function createViewer(component, properties) {
        const viewer = createTemporaryObject(component || viewerComponent, testCase, properties || {});
        verify(viewer);
        return viewer;
    }

    function openViewer(component, properties) {
        const viewer = createViewer(component, properties);
        viewer.open();
        tryCompare(viewer, "opened", true);
        return viewer;
    }

    function createItem(properties) {
        return createTemporaryObject(itemComponent, testCase, properties || {});
    }

    function findItem(item, predicate) {
        if (predicate(item)) {
            return item;
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], predicate);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function closeButton(viewer) {
        return findItem(viewer.contentItem, item => item.objectName === "closeButton");
    }

    function label(viewer, text) {
        return findItem(viewer.contentItem, item => item instanceof QQC2.Label && item.text === text);
    }

    function header(viewer) {
        // The first item of the column.
        return viewer.contentItem.children[0];
    }

    function test_popupSettings() {
        const viewer = openViewer();

        compare(viewer.parent, viewer.QQC2.Overlay.overlay);
        compare(viewer.closePolicy, QQC2.Popup.CloseOnEscape);
        compare(viewer.width, testCase.Window.width);
        compare(viewer.height, testCase.Window.height);
        compare(viewer.x, 0);
        compare(viewer.y, 0);
        verify(viewer.modal);
        compare(viewer.padding, 0);
        verify(viewer.background);
        compare(viewer.background.children.length, 0);
        verify(!("color" in viewer.background));
        compare(viewer.Tessera.OverlayZStacking.layer, Tessera.OverlayZStacking.FullScreen);
        compare(viewer.z, viewer.Tessera.OverlayZStacking.z);

        // The dimming behind the viewer, laid on the overlay below the viewer itself.
        const overlay = viewer.QQC2.Overlay.overlay;
        let dimmer = null;
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i];
            if ("color" in child && child.visible) {
                dimmer = child;
            }
        }
        verify(dimmer);
        verify(Qt.colorEqual(dimmer.color, Qt.rgba(0, 0, 0, 0.5)));
    }

    function test_closing() {
        const viewer = openViewer(null, { content: createItem() });
        tryVerify(() => viewer.activeFocus);

        // Presses anywhere, the header and the content included, leave it open.
        mouseClick(viewer.contentItem, 10, 10);
        mouseClick(viewer.contentItem, viewer.width / 2, viewer.height / 2);
        mouseClick(viewer.contentItem, viewer.width / 2, viewer.height / 2, Qt.RightButton);
        verify(viewer.opened);

        keyClick(Qt.Key_Escape);
        tryCompare(viewer, "visible", false);
    }

    function test_closeButton() {
        const viewer = openViewer();
        const button = closeButton(viewer);
        verify(button);
        compare(button.display, QQC2.AbstractButton.IconOnly);
        compare(button.width, Tessera.Units.gridUnit * 2);
        compare(button.height, Tessera.Units.gridUnit * 2);
        compare(button.text, "Close");
        compare(button.icon.name, "dialog-close");
        compare(button.QQC2.ToolTip.delay, Tessera.Units.toolTipDelay);

        // Offscreen, controls track no hover unless told to.
        button.hoverEnabled = true;
        mouseMove(button, button.width / 2, button.height / 2);
        tryVerify(() => button.hovered);
        const toolTip = button.QQC2.ToolTip.toolTip;
        tryVerify(() => toolTip.visible && toolTip.text === "Close");

        mouseClick(button);
        tryCompare(viewer, "visible", false);
    }

    function test_title_data() {
        return [
            { tag: "title only", subtitle: "" },
            { tag: "with subtitle", subtitle: "Taken in May" },
        ];
    }

    function test_title(data) {
        const viewer = openViewer(null, { title: "<b>Holiday</b>.png", subtitle: data.subtitle });
        const title = label(viewer, "<b>Holiday</b>.png");
        verify(title);
        verify(title.font.bold);
        compare(title.elide, Text.ElideRight);
        compare(title.textFormat, Text.PlainText);
        compare(title.visible, true);

        const subtitle = findItem(viewer.contentItem, item => item instanceof QQC2.Label && item !== title
                                  && item.parent === title.parent);
        verify(subtitle);
        compare(subtitle.visible, data.subtitle.length > 0);
        compare(subtitle.elide, Text.ElideRight);
        compare(subtitle.textFormat, Text.PlainText);
        verify(Qt.colorEqual(subtitle.color, Tessera.Theme.disabledTextColor));

        // Setting the subtitle later shows it.
        viewer.subtitle = "Later";
        compare(subtitle.text, "Later");
        verify(subtitle.visible);
    }

    function test_longTitleElides() {
        const viewer = openViewer(null, { title: "A title far longer than the window is wide ".repeat(10) });
        const title = label(viewer, viewer.title);
        tryVerify(() => title.truncated);
        verify(title.width < viewer.width);
    }

    function test_header() {
        const viewer = openViewer(null, { title: "Picture" });
        const bar = header(viewer);
        compare(bar.topPadding, Tessera.Units.mediumSpacing);
        compare(bar.leftPadding, Tessera.Units.mediumSpacing);
        compare(bar.rightPadding, Tessera.Units.mediumSpacing);
        compare(bar.bottomPadding, Tessera.Units.mediumSpacing);
        compare(bar.width, viewer.width);
        compare(bar.y, 0);
        verify(Qt.colorEqual(bar.background.color, Tessera.Theme.alternateBackgroundColor));
    }

    function test_actions() {
        const viewer = openViewer(null, { title: "Picture" });
        const share = createTemporaryObject(actionComponent, testCase, { text: "Share", "icon.name": "document-share" });
        const edit = createTemporaryObject(actionComponent, testCase, { text: "Edit", "icon.name": "document-edit" });
        // An aliased list keeps only its first element when given to createObject: set after.
        viewer.actions = [share, edit];
        compare(viewer.actions.length, 2);

        const shareButton = findItem(viewer.contentItem, item => item instanceof QQC2.ToolButton && item.action === share);
        const editButton = findItem(viewer.contentItem, item => item instanceof QQC2.ToolButton && item.action === edit);
        const close = closeButton(viewer);
        verify(shareButton);
        verify(editButton);
        compare(shareButton.display, QQC2.AbstractButton.IconOnly);
        compare(editButton.display, QQC2.AbstractButton.IconOnly);

        // Right-aligned, in order, the close button last and not among the actions.
        tryVerify(() => {
            const shareX = shareButton.mapToItem(viewer.contentItem, 0, 0).x;
            const editX = editButton.mapToItem(viewer.contentItem, 0, 0).x;
            const closeX = close.mapToItem(viewer.contentItem, 0, 0).x;
            return shareX < editX && editX + editButton.width <= closeX
                && shareX > viewer.width / 2;
        });
        for (let i = 0; i < viewer.actions.length; ++i) {
            verify(viewer.actions[i] !== close.action);
        }

        let triggered = 0;
        share.triggered.connect(() => ++triggered);
        mouseClick(shareButton);
        compare(triggered, 1);
        verify(viewer.opened);
    }

    function test_content() {
        const content = createItem();
        const viewer = openViewer(null, { content: content });
        const bar = header(viewer);
        compare(content.parent.parent, viewer.contentItem);
        tryCompare(content, "width", viewer.width);
        // Without a footer the content takes all the height under the header.
        tryCompare(content, "height", viewer.height - bar.height);
        compare(content.mapToItem(viewer.contentItem, 0, 0).y, bar.height);

        // Null leaves the previous content in place.
        viewer.content = null;
        compare(content.parent.parent, viewer.contentItem);
        verify(content.visible);

        // Another content goes to the same holder; the previous one stays there.
        const second = createItem();
        viewer.content = second;
        compare(second.parent, content.parent);
        tryCompare(second, "height", viewer.height - bar.height);
    }

    function test_leading() {
        const leading = createItem({ implicitWidth: 40, implicitHeight: 30 });
        const viewer = openViewer(null, { leading: leading, title: "Picture" });
        const holder = leading.parent;
        verify(holder !== testCase);
        verify(holder.visible);
        tryCompare(holder, "width", 40);
        tryCompare(holder, "height", 30);
        compare(leading.width, 40);
        compare(leading.height, 30);

        // The leading item stands before the title.
        const title = label(viewer, "Picture");
        verify(leading.mapToItem(viewer.contentItem, 0, 0).x < title.mapToItem(viewer.contentItem, 0, 0).x);

        viewer.leading = null;
        verify(!holder.visible);
        compare(leading.parent, holder);
    }

    function test_footerHeight_data() {
        return [
            { tag: "capped", implicit: 20, expected: 12 },
            { tag: "own height", implicit: 3, expected: 3 },
        ];
    }

    function test_footerHeight(data) {
        const footer = createItem({ implicitHeight: data.implicit * Tessera.Units.gridUnit });
        const content = createItem();
        const viewer = openViewer(null, { footer: footer, content: content });
        const holder = footer.parent;
        verify(holder.visible);
        tryCompare(holder, "height", data.expected * Tessera.Units.gridUnit);
        compare(holder.width, viewer.width);
        compare(footer.height, holder.height);
        compare(footer.width, holder.width);
        // At the bottom, under the content.
        compare(holder.mapToItem(viewer.contentItem, 0, 0).y + holder.height, viewer.height);
        compare(content.height, viewer.height - header(viewer).height - holder.height);

        viewer.footer = null;
        verify(!holder.visible);
        compare(footer.parent, holder);
        tryCompare(content, "height", viewer.height - header(viewer).height);
    }

    function test_hideCaption() {
        const footer = createItem({ implicitHeight: 3 * Tessera.Units.gridUnit });
        const content = createItem();
        const viewer = openViewer(captionedComponent, { footer: footer, content: content });
        const holder = footer.parent;
        const bar = header(viewer);
        verify(holder.visible);
        tryCompare(content, "height", viewer.height - bar.height - holder.height);

        viewer.hideCaption = true;
        verify(!holder.visible);
        tryCompare(content, "height", viewer.height - bar.height);

        viewer.hideCaption = false;
        verify(holder.visible);
        tryCompare(content, "height", viewer.height - bar.height - holder.height);
    }
}
