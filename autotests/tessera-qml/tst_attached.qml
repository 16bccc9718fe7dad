import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera

TestCase {
    id: testCase
    name: "AttachedTypes"
    width: 400
    height: 400
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: mnemonicHolder
        Item {}
    }

    function test_plainTextLabel_data() {
        return [
            { tag: "marker", label: "&Open", plain: "Open" },
            { tag: "inner marker", label: "Save &As", plain: "Save As" },
            { tag: "escaped ampersand", label: "Fish && Chips", plain: "Fish & Chips" },
            { tag: "escaped then marker", label: "A&&B &Cut", plain: "A&B Cut" },
            { tag: "trailing marker", label: "End&", plain: "End" },
            { tag: "no marker", label: "Plain", plain: "Plain" },
            { tag: "empty", label: "", plain: "" },
        ]
    }

    function test_plainTextLabel(data) {
        const item = createTemporaryObject(mnemonicHolder, this)
        item.Tessera.MnemonicData.label = data.label
        compare(item.Tessera.MnemonicData.label, data.label)
        compare(item.Tessera.MnemonicData.plainTextLabel, data.plain)
    }

    function test_mnemonicMembers() {
        const item = createTemporaryObject(mnemonicHolder, this)
        compare(item.Tessera.MnemonicData.enabled, true)
        item.Tessera.MnemonicData.controlType = Tessera.MnemonicData.DialogButton
        compare(item.Tessera.MnemonicData.controlType, Tessera.MnemonicData.DialogButton)
        item.Tessera.MnemonicData.enabled = false
        compare(item.Tessera.MnemonicData.enabled, false)
    }

    Component {
        id: nested
        Item {
            property alias inner: inner
            property alias middle: middle
            x: 10
            y: 20
            Item {
                id: middle
                x: 5
                y: 7
                Item {
                    id: inner
                    x: 1
                    y: 2
                    readonly property real sceneX: Tessera.ScenePosition.x
                    readonly property real sceneY: Tessera.ScenePosition.y
                }
            }
        }
    }

    Component {
        id: otherParent
        Item { x: 100; y: 200 }
    }

    function test_scenePosition() {
        const root = createTemporaryObject(nested, testCase)
        compare(root.inner.sceneX, 16)
        compare(root.inner.sceneY, 29)
        root.x = 50
        compare(root.inner.sceneX, 56)
        root.middle.y = 0
        compare(root.inner.sceneY, 22)
        // Moving to another parent follows the new ancestors.
        const other = createTemporaryObject(otherParent, testCase)
        root.inner.parent = other
        compare(root.inner.sceneX, 101)
        compare(root.inner.sceneY, 202)
        other.y = 300
        compare(root.inner.sceneY, 302)
        root.x = 0
        compare(root.inner.sceneX, 101)
    }

    Component {
        id: popup
        QQC2.Popup {
            width: 10
            height: 10
            z: Tessera.OverlayZStacking.z
        }
    }

    Component {
        id: drawer
        QQC2.Drawer {
            z: Tessera.OverlayZStacking.z
        }
    }

    Component {
        id: dialog
        QQC2.Dialog {
            z: Tessera.OverlayZStacking.z
        }
    }

    function test_zStackingLayers() {
        compare(createTemporaryObject(popup, testCase).Tessera.OverlayZStacking.layer, Tessera.OverlayZStacking.DefaultLowest)
        compare(createTemporaryObject(drawer, testCase).Tessera.OverlayZStacking.layer, Tessera.OverlayZStacking.Drawer)
        const d = createTemporaryObject(dialog, testCase)
        compare(d.Tessera.OverlayZStacking.layer, Tessera.OverlayZStacking.Dialog)
        d.Tessera.OverlayZStacking.layer = Tessera.OverlayZStacking.FullScreen
        compare(d.Tessera.OverlayZStacking.layer, Tessera.OverlayZStacking.FullScreen)
    }

    function test_zStackingOrder() {
        const first = createTemporaryObject(popup, testCase)
        const second = createTemporaryObject(popup, testCase)
        const high = createTemporaryObject(popup, testCase)
        high.Tessera.OverlayZStacking.layer = Tessera.OverlayZStacking.Dialog
        high.open()
        second.open()
        first.open()
        // The later popup of a layer lies above the earlier one; a higher layer above both.
        verify(first.z > second.z)
        verify(high.z > first.z)
        second.close()
        second.open()
        verify(second.z > first.z)
        verify(high.z > second.z)
    }
}
