import QtQuick
import QtTest
import org.noven.tessera.platform as Platform

// Run with TESSERA_IS_MOBILE=1, TESSERA_TABLET_MODE=true and TESSERA_HAS_TRANSIENT_TOUCH_INPUT=0.
TestCase {
    name: "SettingsFromEnvironment"

    function init() {
        failOnWarning(/.?/)
    }

    function test_startValues() {
        compare(Platform.Settings.isMobile, true)
        compare(Platform.Settings.tabletMode, true)
        compare(Platform.Settings.hasTransientTouchInput, false)
        // Still writable afterwards.
        Platform.Settings.isMobile = false
        compare(Platform.Settings.isMobile, false)
    }
}
