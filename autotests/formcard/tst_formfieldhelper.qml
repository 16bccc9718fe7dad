import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.vantile.formcard

TestCase {
    id: testCase
    name: "FormFieldHelper"

    QtObject {
        id: appState
        property bool checked: false
        property string text: "initial"
    }

    Component {
        id: fieldsComponent
        Item {
            property alias box: box
            property alias field: field
            property alias echo: echo

            CheckBox {
                id: box
                checked: appState.checked
            }
            TextField {
                id: field
                text: appState.text
            }
            // The application's own binding on the delegate's property.
            Text {
                id: echo
                text: field.text + (box.checked ? " checked" : "")
            }
        }
    }

    SignalSpy {
        id: checkedSpy
        signalName: "checkedChanged"
    }

    SignalSpy {
        id: textSpy
        signalName: "textChanged"
    }

    function init() {
        failOnWarning(/.?/);
        appState.checked = false;
        appState.text = "initial";
        checkedSpy.clear();
        textSpy.clear();
    }

    function test_setPropertyValueKeepsBinding() {
        const fields = createTemporaryObject(fieldsComponent, testCase);
        checkedSpy.target = fields.box;

        FormFieldHelper.setPropertyValue(fields.box, "checked", true);
        compare(fields.box.checked, true);
        compare(checkedSpy.count, 1);
        compare(fields.echo.text, "initial checked");

        // The binding the application placed is still there and applies again.
        appState.checked = true;
        appState.checked = false;
        compare(fields.box.checked, false);
    }

    function test_setText() {
        const fields = createTemporaryObject(fieldsComponent, testCase);
        textSpy.target = fields.field;

        FormFieldHelper.setText(fields.field, "typed");
        compare(fields.field.text, "typed");
        compare(textSpy.count, 1);
        compare(fields.echo.text, "typed");

        appState.text = "from the application";
        compare(fields.field.text, "from the application");
    }

    function test_nullFieldIgnored() {
        FormFieldHelper.setText(null, "nothing");
        FormFieldHelper.setPropertyValue(null, "checked", true);
        verify(true);
    }
}
