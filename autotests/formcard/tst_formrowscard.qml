import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.vantile.formcard

// A card holding every kind of choice, button, link and collapsible row loads, lays out and
// draws without a single warning.
TestCase {
    id: testCase
    name: "FormRowsCard"
    width: 500
    height: 900
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    QQC2.Action { id: small; text: "Small" }
    QQC2.Action { id: large; text: "Large"; icon.name: "zoom-in" }

    Component {
        id: cardComponent
        FormCard {
            width: 450
            FormCheckDelegate {
                text: "Check"
                description: "With a description"
                icon.name: "document-open"
                tristate: true
            }
            FormDelegateSeparator {}
            FormSwitchDelegate {
                text: "Switch"
                description: "With a description"
                checked: true
            }
            FormDelegateSeparator {}
            FormRadioDelegate {
                text: "Radio"
                checked: true
            }
            FormRadioDelegate {
                text: "Other radio"
                icon.name: "document-save"
            }
            FormDelegateSeparator {}
            FormRadioSelectorDelegate {
                actions: [small, large]
                consistentWidth: true
            }
            FormDelegateSeparator {}
            FormButtonDelegate {
                text: "Button"
                description: "Opens something"
                icon.name: "go-next"
            }
            FormDelegateSeparator {}
            FormLinkDelegate {
                text: "Link"
                url: "test-link://example.org"
            }
            FormDelegateSeparator {
                below: collapsible.itemBelowPrev
            }
            FormDelegateCollapsible {
                id: collapsible
                text: "Collapsible"
                expanded: true
                FormSwitchDelegate {
                    text: "Inside"
                }
                FormLinkDelegate {
                    text: "Hidden link"
                }
            }
        }
    }

    function test_allRows() {
        const card = createTemporaryObject(cardComponent, testCase);
        verify(card);
        waitForRendering(card);
        verify(card.implicitHeight > 0);
    }
}
