import QtQuick
import QtTest
import org.noven.vantile.private

// Qt.createComponent(uri, typeName) as Qt 6.4 gets it from the module.
TestCase {
    id: testCase

    name: "ComponentFromModule"

    function init() {
        failOnWarning(/.?/)
    }

    function test_type() {
        const component = ComponentFromModule.create("QtQuick", "Rectangle")
        compare(component.status, Component.Ready)
        const rectangle = createTemporaryObject(component, testCase, { width: 12, color: "red" })
        verify(rectangle instanceof Rectangle)
        compare(rectangle.width, 12)
        compare(rectangle.color, Qt.color("red"))
    }

    function test_missing_data() {
        return [
            { tag: "type", uri: "QtQuick", typeName: "NoSuchType", error: /NoSuchType/ },
            { tag: "module", uri: "org.noven.nosuchmodule", typeName: "Item", error: /org\.noven\.nosuchmodule/ }
        ]
    }

    function test_missing(data) {
        const component = ComponentFromModule.create(data.uri, data.typeName)
        compare(component.status, Component.Error)
        verify(data.error.test(component.errorString()), component.errorString())
    }
}
