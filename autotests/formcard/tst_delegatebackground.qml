import QtQuick
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Hover, press and focus feedback behind a form delegate, in the running look.
TestCase {
    id: testCase
    name: "FormDelegateBackground"
    width: 400
    height: 300
    visible: true
    when: windowShown

    readonly property bool material: vantileLook === "Material"

    Component {
        id: delegateComponent
        AbstractFormDelegate {
            x: 10
            y: 10
            width: 200
            contentItem: Item {
                implicitHeight: 30
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Tessera.Settings.tabletMode = false;
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
    }

    function stateValue(background) {
        return material ? background.stateOpacity : background._colorOpacity;
    }

    function shownValue(background) {
        return material ? background.color.a : background.opacity;
    }

    // Expected [default, Material] feedback per state.
    function test_feedback_data() {
        return [
            { tag: "rest", action: "", expected: [0, 0] },
            { tag: "hovered", action: "hover", expected: [0.07, 0.08] },
            { tag: "hovered in tablet mode", action: "hover", tablet: true, expected: [0, 0.08] },
            { tag: "visual focus", action: "focus", expected: [0.1, 0.12] },
            { tag: "pressed", action: "press", expected: [0.2, 0.12] },
            { tag: "pressed and focused", action: "press focus", expected: [0.2, 0.12] },
            { tag: "disabled and hovered", action: "hover", disabled: true, expected: [0, 0] },
            { tag: "disabled and pressed", action: "press", disabled: true, expected: [0, 0] },
        ];
    }

    function test_feedback(data) {
        Tessera.Settings.tabletMode = !!data.tablet;
        const delegate = createTemporaryObject(delegateComponent, testCase);
        verify(delegate.hoverEnabled);
        delegate.enabled = !data.disabled;
        const background = delegate.background;
        compare(background.control, delegate);

        if (data.action.indexOf("focus") !== -1) {
            delegate.forceActiveFocus(Qt.TabFocusReason);
            verify(delegate.visualFocus);
        }
        if (data.action.indexOf("hover") !== -1) {
            mouseMove(delegate, 20, 10);
            if (!data.disabled) {
                tryVerify(() => delegate.hovered);
            }
        }
        if (data.action.indexOf("press") !== -1) {
            mousePress(delegate, 20, 10);
        }

        const expected = data.expected[material ? 1 : 0];
        compare(stateValue(background), expected);
        tryVerify(() => Math.abs(shownValue(background) - expected) < 0.005, 2000,
                  "shown " + shownValue(background) + ", expected " + expected);
        if (data.action.indexOf("press") !== -1) {
            mouseRelease(delegate, 20, 10);
        }
    }

    function test_tint() {
        const delegate = createTemporaryObject(delegateComponent, testCase);
        const background = delegate.background;
        if (material) {
            compare(background.opacity, 1);
        } else {
            compare(background.color, Tessera.Theme.textColor);
        }
        // Transparent at rest, yet visible: the separators read its visibility.
        verify(background.visible);
    }
}
