import QtQuick
import QtTest
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.settings
import org.noven.vantile.settings.private as Private
import vantiletest.models

// Runs in a right-to-left application: the settings window's drawer is on the right.
TestCase {
    id: testCase

    name: "ConfigWindowRightToLeft"
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    Component {
        id: pageComponent

        FormCard.FormCardPage {}
    }

    ConfigurationModule {
        id: general

        moduleId: "general"
        text: "General"
        page: () => pageComponent
    }

    Component {
        id: windowComponent

        Private.ConfigWindow {
            defaultModule: ""
            modules: [general]
        }
    }

    function test_drawerEdge() {
        const settingsWindow = createTemporaryObject(windowComponent, testCase);
        compare(Qt.application.layoutDirection, Qt.RightToLeft);
        compare(settingsWindow.globalDrawer.edge, Qt.RightEdge);
        tryCompare(settingsWindow.globalDrawer, "opened", true);
        tryCompare(settingsWindow, "currentModule", general);
    }

    MirroringProbe {
        id: mirroringProbe
    }

    // The scene is laid out mirrored exactly in a right-to-left run.
    function test_sceneMirrored() {
        waitForItemPolished(mirroringProbe)
        compare(mirroringProbe.laidOutMirrored, Qt.application.layoutDirection === Qt.RightToLeft)
    }
}
