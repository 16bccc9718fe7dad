import QtQuick
import QtTest
import org.noven.vantile.onboarding
import vantiletest.models

// Runs in a right-to-left application.
TestCase {
    id: testCase

    name: "OnboardingOverlayRightToLeft"
    width: 500
    height: 400
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    Rectangle {
        id: source

        x: 10
        y: 10
        width: 400
        height: 300
        Onboarding.isSource: true
        Onboarding.sourceGroups: ["rtl"]

        Rectangle {
            id: first
            x: 50
            y: 150
            width: 40
            height: 30
            Onboarding.groups: ["rtl"]
            Onboarding.texts: ["first"]
        }
        Rectangle {
            id: second
            x: 250
            y: 150
            width: 40
            height: 30
            Onboarding.groups: ["rtl"]
            Onboarding.texts: ["second"]
        }
    }

    // The icons point the other way; the keys keep their meaning.
    function test_iconsAndKeys() {
        compare(Qt.application.layoutDirection, Qt.RightToLeft);
        source.Onboarding.start("rtl");
        tryCompare(source.Onboarding, "currentItem", first.Onboarding);
        let overlay = null;
        for (let i = 0; i < testCase.children.length; ++i) {
            if (testCase.children[i].objectName === "onboardingOverlay")
                overlay = testCase.children[i];
        }
        verify(overlay);
        const toolTip = findChild(overlay, "onboardingToolTip");
        tryCompare(toolTip, "opened", true);
        const previous = findChild(toolTip.contentItem, "onboardingPreviousButton");
        const next = findChild(toolTip.contentItem, "onboardingNextButton");
        compare(previous.icon.name, "go-next-symbolic");
        compare(next.icon.name, "go-previous-symbolic");
        compare(findChild(toolTip.contentItem, "onboardingCancelButton").icon.name, "dialog-cancel-symbolic");

        tryVerify(() => toolTip.contentItem.activeFocus);
        keyClick(Qt.Key_Right);
        compare(source.Onboarding.currentIndex, 1);
        tryCompare(source.Onboarding, "currentItem", second.Onboarding);
        keyClick(Qt.Key_Left);
        compare(source.Onboarding.currentIndex, 0);
        source.Onboarding.stop();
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
