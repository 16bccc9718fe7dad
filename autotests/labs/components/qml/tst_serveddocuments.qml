import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.labs.components as Labs

// The components module's documents served under the labs URI.
TestCase {
    id: testCase

    name: "ServedDocuments"
    when: windowShown

    Component {
        id: labsBackground
        Labs.DialogRoundedBackground {}
    }

    Component {
        id: labsAvatar
        Labs.Avatar {
            name: "Alex Doe"
        }
    }

    Component {
        id: labsBanner
        Labs.Banner {
            text: "Served"
        }
    }

    Component {
        id: labsSearchField
        Labs.SearchPopupField {}
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_dialogRoundedBackground() {
        const background = createTemporaryObject(labsBackground, testCase);
        verify(background);
        // The plain look under every style: this module has no style variants.
        compare(background.radius, Tessera.Units.cornerRadius + Tessera.Units.smallSpacing);
        compare(background.border.width, 1);
        compare(background.Tessera.Theme.colorSet, Tessera.Theme.View);
        verify(!("_roundedScale" in background));
    }

    function test_avatar() {
        const avatar = createTemporaryObject(labsAvatar, testCase);
        verify(avatar);
        // The copy still reaches the components module's name utilities.
        verify(Qt.colorEqual(avatar.color, Components.NameUtils.colorsFromString("Alex Doe")));
    }

    function test_bannerAndSearchField() {
        verify(createTemporaryObject(labsBanner, testCase));
        verify(createTemporaryObject(labsSearchField, testCase));
    }
}
