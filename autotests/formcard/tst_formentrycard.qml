import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// A card of every entry and value row, on desktops and on phones.
TestCase {
    id: testCase
    name: "FormEntryCard"
    width: 500
    height: 900
    visible: true
    when: windowShown

    Component {
        id: cardComponent
        FormCard {
            width: 450
            autoSeparators: true
            property alias textField: textField
            property alias password: password

            FormTextFieldDelegate {
                id: textField
                label: "Name"
                description: "As on your passport"
                maximumLength: 20
                statusMessage: "Required"
                status: Tessera.MessageType.Error
            }
            FormTextAreaDelegate {
                label: "Notes"
                maximumLength: 200
                statusMessage: "Optional"
            }
            FormPasswordFieldDelegate {
                id: password
                label: "Password"
                showPasswordQuality: true
                maximumLength: 64
                statusMessage: "Strong enough"
                status: Tessera.MessageType.Positive
            }
            FormPlaceholderMessageDelegate {
                icon.name: "document-new"
                text: "Nothing here yet"
                explanation: "Add an entry with <a href=\"add\">the button</a>"
            }
            FormPlaceholderMessageDelegate {}
            FormComboBoxDelegate {
                text: "Fruit"
                model: ["Apple", "Banana"]
                currentIndex: 0
                description: "Pick one"
                statusMessage: "In season"
            }
            FormComboBoxDelegate {
                text: "Editable"
                model: ["Apple", "Banana"]
                editable: true
                displayMode: FormComboBoxDelegate.Dialog
            }
            FormSpinBoxDelegate {
                label: "Count"
                description: "How many"
                statusMessage: "Fine"
                trailing: Button { text: "Reset" }
            }
            FormSliderDelegate {
                label: "Volume"
                valueText: "0 %"
                leading: Button { text: "-" }
                trailing: Button { text: "+" }
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Tessera.Settings.isMobile = false;
    }

    function test_allRows_data() {
        return [{ tag: "desktop", mobile: false }, { tag: "phone", mobile: true }];
    }

    function test_allRows(data) {
        Tessera.Settings.isMobile = data.mobile;
        const card = createTemporaryObject(cardComponent, testCase);
        waitForItemPolished(card);
        verify(card.implicitHeight > 0);
        card.textField.forceActiveFocus();
        tryVerify(() => card.textField.fieldActiveFocus);
        keyClick("a");
        card.password.forceActiveFocus();
        tryVerify(() => card.password.fieldActiveFocus);
        keyClick("b");
        compare(card.textField.text, "a");
        compare(card.password.text, "b");
        Tessera.Settings.isMobile = !data.mobile;
        waitForItemPolished(card);
    }
}
