import QtQuick
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

TestCase {
    id: testCase
    name: "FormSectionText"
    width: 1200
    height: 400
    visible: true
    when: windowShown

    Component {
        id: columnComponent
        ColumnLayout {
            width: 1200
            property alias section: section
            FormSectionText {
                id: section
                text: "A long section text that explains what the next card is about, well beyond what one line of thirty grid units can hold, so that it wraps."
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_wrapsCentred() {
        const column = createTemporaryObject(columnComponent, testCase);
        const section = column.section;
        waitForItemPolished(column);
        compare(section.width, Tessera.Units.gridUnit * 30);
        verify(section.lineCount > 1);
        compare(section.x, Math.round((column.width - section.width) / 2));
        compare(section.color, Tessera.Theme.disabledTextColor);
    }
}
