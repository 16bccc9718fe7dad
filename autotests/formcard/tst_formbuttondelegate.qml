import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as FormCard

TestCase {
    id: testCase

    name: "FormButtonDelegate"
    width: 400
    height: 300
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    QQC2.Action {
        id: openAction
        text: "Open"
    }

    Component {
        id: delegateComponent
        FormCard.FormButtonDelegate {
            width: 300
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function createDelegate(properties) {
        const delegate = createTemporaryObject(delegateComponent, testCase, properties || {});
        verify(delegate);
        return delegate;
    }

    // Icon, text column and arrow of the content row.
    function parts(delegate) {
        const row = delegate.contentItem.children[1];
        const column = row.children[1];
        return { icon: row.children[0], text: column.children[0], description: column.children[1], arrow: row.children[2] };
    }

    function test_defaults() {
        const delegate = createDelegate({ text: "Row" });
        verify(delegate instanceof FormCard.AbstractFormDelegate);
        compare(delegate.focusPolicy, Qt.StrongFocus);
        compare(delegate.Accessible.role, Accessible.Button);
        compare(delegate.leadingPadding, Tessera.Units.largeSpacing);
        compare(delegate.trailingPadding, Tessera.Units.largeSpacing);
        compare(delegate.trailingLogo, parts(delegate).arrow);
        compare(delegate.trailingLogo.direction, Qt.RightArrow);
        verify(delegate.trailingLogo.visible);
        compare(delegate.trailingLogo.Layout.leftMargin, Tessera.Units.smallSpacing);
        compare(delegate.trailingLogo.Layout.alignment, Qt.AlignRight | Qt.AlignVCenter);
    }

    function test_icon_data() {
        return [
            { tag: "named", name: "document-open", source: "", shown: true },
            { tag: "no name", name: "", source: "", shown: false },
            { tag: "source only", name: "", source: "file:///tmp/icon.png", shown: false },
        ];
    }

    function test_icon(data) {
        const delegate = createDelegate({ text: "Row", "icon.name": data.name, "icon.source": data.source });
        const icon = parts(delegate).icon;
        compare(icon.visible, data.shown);
        compare(icon.implicitWidth, data.shown ? delegate.icon.width : 0);
        compare(icon.Layout.rightMargin, data.shown ? FormCard.FormCardUnits.horizontalSpacing : 0);
    }

    function test_texts() {
        const delegate = createDelegate({ text: "A main text long enough to wrap onto many lines of this narrow row, more than two for sure, and then some more words." });
        const p = parts(delegate);
        compare(p.text.maximumLineCount, 2);
        compare(p.text.elide, Text.ElideRight);
        compare(p.text.lineCount, 2);
        verify(p.text.truncated);
        verify(p.text.Accessible.ignored);
        verify(!p.description.visible);
        verify(p.description.Accessible.ignored);
        delegate.description = "Below";
        verify(p.description.visible);
        // The description wraps without a line limit.
        delegate.description = Array(30).fill("Longer words below the title").join(" ");
        waitForItemPolished(delegate.contentItem);
        verify(p.description.lineCount > 3, "lines: " + p.description.lineCount);
        verify(!p.description.truncated);
        verify(!p.description.Accessible.ignored);
        compare(delegate.descriptionItem, p.description);
        compare(p.description.color, delegate.Tessera.Theme.disabledTextColor);
        compare(p.text.color, delegate.Tessera.Theme.textColor);
        delegate.enabled = false;
        compare(p.text.color, delegate.Tessera.Theme.disabledTextColor);
    }

    function test_arrowFollowsBackground() {
        const delegate = createDelegate({ text: "Row" });
        verify(delegate.trailingLogo.visible);
        delegate.background.visible = false;
        verify(!delegate.trailingLogo.visible);
    }

    function test_accessiblePress() {
        const clicked = createTemporaryObject(spyComponent, testCase, { signalName: "clicked" });
        const triggered = createTemporaryObject(spyComponent, testCase, { target: openAction, signalName: "triggered" });
        const plain = createDelegate({ text: "Row" });
        clicked.target = plain;
        plain.Accessible.pressAction();
        compare(clicked.count, 1);

        // With an action the press triggers the action once and adds no click of its own.
        // (Qt itself reports an action's trigger to its button as one click.)
        const withAction = createDelegate({ action: openAction });
        clicked.target = withAction;
        clicked.clear();
        withAction.Accessible.pressAction();
        compare(triggered.count, 1);
        compare(clicked.count, 1);
    }
}
