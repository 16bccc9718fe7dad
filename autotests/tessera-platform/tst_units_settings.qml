import QtQuick
import QtTest
import org.noven.tessera.platform as Platform

TestCase {
    name: "UnitsAndSettings"

    function init() {
        failOnWarning(/.?/)
    }

    function test_units() {
        const units = Platform.Units
        const values = [units.gridUnit, units.smallSpacing, units.mediumSpacing, units.largeSpacing,
                        units.cornerRadius]
        for (const value of values)
            verify(value > 0)
        compare(new Set(values).size, values.length, "spacings are pairwise distinct")
        verify(units.largeSpacing !== 2 * units.smallSpacing)
        verify(units.mediumSpacing !== units.smallSpacing + 2)
        verify(units.veryShortDuration < units.shortDuration)
        verify(units.shortDuration < units.longDuration)
        verify(units.toolTipDelay > 0)
        const sizes = units.iconSizes
        const iconValues = [sizes.small, sizes.smallMedium, sizes.medium, sizes.large, sizes.huge, sizes.sizeForLabels]
        for (const value of iconValues)
            verify(value > 0)
        compare(new Set(iconValues).size, iconValues.length)
        verify(sizes.small < sizes.smallMedium && sizes.smallMedium < sizes.medium
               && sizes.medium < sizes.large && sizes.large < sizes.huge)
    }

    SignalSpy {
        id: settingsSpy
        target: Platform.Settings
    }

    function test_settings_writable_data() {
        return [
            { tag: "isMobile", property: "isMobile", signal: "isMobileChanged" },
            { tag: "tabletMode", property: "tabletMode", signal: "tabletModeChanged" },
            { tag: "hasTransientTouchInput", property: "hasTransientTouchInput", signal: "hasTransientTouchInputChanged" },
        ]
    }

    function test_settings_writable(data) {
        const settings = Platform.Settings
        compare(settings[data.property], false)
        settingsSpy.clear()
        settingsSpy.signalName = data.signal
        settings[data.property] = true
        compare(settings[data.property], true)
        compare(settingsSpy.count, 1)
        settings[data.property] = false
        compare(settingsSpy.count, 2)
    }

    function test_style() {
        const settings = Platform.Settings
        const initial = settings.style
        compare(initial, vantileStyle)
        settingsSpy.clear()
        settingsSpy.signalName = "styleChanged"
        settings.style = "MaterialX"
        compare(settings.style, "MaterialX")
        compare(settingsSpy.count, 1)
        settings.style = undefined
        compare(settings.style, initial)
        compare(settingsSpy.count, 2)
    }
}
