import QtQuick
import QtQuick.Controls.Material as Material
import QtQuick.Templates as T
import QtTest
import org.noven.vantile.delegates

// The look the plug-in registered: the Material documents under "Material", the module's own
// documents otherwise.
TestCase {
    id: testCase

    name: "DelegateStyles"
    width: 300
    height: 300
    visible: true
    when: windowShown

    readonly property bool materialLook: vantileLook === "Material"

    Component {
        id: roundedComponent
        RoundedItemDelegate {}
    }
    Component {
        id: checkComponent
        CheckDelegate {}
    }
    Component {
        id: radioComponent
        RadioDelegate {}
    }
    Component {
        id: indicatorComponent
        IndicatorItemDelegate {
            index: 0
            unread: false
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_resolution_data() {
        return [
            { tag: "RoundedItemDelegate", component: roundedComponent, materialType: Material.ItemDelegate },
            { tag: "CheckDelegate", component: checkComponent, materialType: Material.CheckDelegate },
            { tag: "RadioDelegate", component: radioComponent, materialType: Material.RadioDelegate },
            { tag: "IndicatorItemDelegate", component: indicatorComponent, materialType: Material.ItemDelegate },
        ]
    }

    function test_resolution(data) {
        const delegate = createTemporaryObject(data.component, testCase)
        verify(delegate)
        verify(delegate instanceof T.ItemDelegate)
        compare(delegate instanceof data.materialType, materialLook)
        // Both looks give content through the module's content item, except the Material check
        // and radio rows, which keep the style's own.
        const ownContent = materialLook && (data.tag === "CheckDelegate" || data.tag === "RadioDelegate")
        compare(delegate.contentItem instanceof DefaultContentItem, !ownContent)
    }
}
