import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera

TestCase {
    name: "Action"

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: plainAction
        QQC2.Action {}
    }

    Component {
        id: frameworkAction
        Tessera.Action {
            text: "Parent"
            Tessera.Action { text: "First" }
            Tessera.Action { text: "Hidden"; visible: false }
            Tessera.Action { separator: true }
        }
    }

    Component {
        id: label
        QQC2.Label { text: "custom" }
    }

    function test_defaults() {
        const action = createTemporaryObject(frameworkAction, this, { children: [] })
        compare(action.visible, true)
        compare(action.separator, false)
        compare(action.displayComponent, null)
        compare(action.autoExclusive, false)
        compare(action.tooltip, "")
        compare(action.displayHint, Tessera.DisplayHint.NoPreference)
        compare(action.fromQAction, null)
    }

    function test_nestedActions() {
        const action = createTemporaryObject(frameworkAction, this)
        compare(action.children.length, 3)
        compare(action.children[0].text, "First")
        compare(action.children[1].visible, false)
        compare(action.children[2].separator, true)
    }

    function test_childrenFromArray() {
        const action = createTemporaryObject(frameworkAction, this)
        const first = createTemporaryObject(frameworkAction, this, { text: "a", children: [] })
        const second = createTemporaryObject(plainAction, this, { text: "b" })
        action.children = [first, second]
        compare(action.children.length, 2)
        compare(action.children[0], first)
        compare(action.children[1], second)
    }

    function test_frameworkMembers() {
        const action = createTemporaryObject(frameworkAction, this, {
            tooltip: "Tip", displayComponent: label, displayHint: Tessera.DisplayHint.IconOnly,
            autoExclusive: true, visible: false
        })
        compare(action.tooltip, "Tip")
        compare(action.displayComponent, label)
        verify(action.displayHint & Tessera.DisplayHint.IconOnly)
        compare(action.autoExclusive, true)
        compare(action.visible, false)
        const item = action.displayComponent.createObject(this)
        compare(item.text, "custom")
        item.destroy()
    }

    function test_instanceof() {
        const plain = createTemporaryObject(plainAction, this)
        const framework = createTemporaryObject(frameworkAction, this)
        verify(framework instanceof Tessera.Action)
        verify(framework instanceof QQC2.Action)
        verify(!(plain instanceof Tessera.Action))
        verify(plain instanceof QQC2.Action)
    }

    function test_trigger() {
        const action = createTemporaryObject(frameworkAction, this, { checkable: true })
        const spy = createTemporaryObject(signalSpy, this, { target: action, signalName: "triggered" })
        action.trigger()
        compare(spy.count, 1)
        compare(action.checked, true)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
