import QtQuick
import QtTest
import org.noven.tessera.platform as Platform

TestCase {
    name: "ColorUtils"

    property color unsetColor

    function init() {
        failOnWarning(/.?/)
    }

    function fuzzyColor(actual, expected, message) {
        const tolerance = 1.5 / 255
        verify(Math.abs(actual.r - expected.r) <= tolerance
               && Math.abs(actual.g - expected.g) <= tolerance
               && Math.abs(actual.b - expected.b) <= tolerance
               && Math.abs(actual.a - expected.a) <= tolerance,
               `${message}: ${actual} (alpha ${actual.a}) != ${expected} (alpha ${expected.a})`)
    }

    function test_tintWithAlpha_data() {
        return [
            { tag: "no tint", base: "#ffffff", tint: "#000000", alpha: 0, result: Qt.rgba(1, 1, 1, 1) },
            { tag: "full tint", base: "#ffffff", tint: "#ff0000", alpha: 1, result: Qt.rgba(1, 0, 0, 1) },
            { tag: "30 percent", base: "#ffffff", tint: "#0000ff", alpha: 0.3, result: Qt.rgba(0.7, 0.7, 1, 1) },
            { tag: "half on black", base: "#000000", tint: "#ffffff", alpha: 0.5, result: Qt.rgba(0.5, 0.5, 0.5, 1) },
            { tag: "translucent tint", base: "#ffffff", tint: "#80000000", alpha: 1, result: Qt.rgba(0.498, 0.498, 0.498, 1) },
            { tag: "over transparent", base: "transparent", tint: "#ff0000", alpha: 0.5, result: Qt.rgba(1, 0, 0, 0.5) },
            { tag: "alpha clamped", base: "#ffffff", tint: "#00ff00", alpha: 2, result: Qt.rgba(0, 1, 0, 1) },
        ]
    }

    function test_tintWithAlpha(data) {
        const result = Platform.ColorUtils.tintWithAlpha(data.base, data.tint, data.alpha)
        verify(result.valid)
        fuzzyColor(result, data.result, "tint")
    }

    function test_linearInterpolation_data() {
        return [
            { tag: "start", a: "#000000", b: "#ffffff", t: 0, result: Qt.rgba(0, 0, 0, 1) },
            { tag: "end", a: "#000000", b: "#ffffff", t: 1, result: Qt.rgba(1, 1, 1, 1) },
            { tag: "midpoint", a: "#204060", b: "#6080a0", t: 0.5, result: Qt.rgba(0x40 / 255, 0x60 / 255, 0x80 / 255, 1) },
            { tag: "one fifth", a: "#ffffff", b: "#0000ff", t: 0.2, result: Qt.rgba(0.8, 0.8, 1, 1) },
            { tag: "alpha too", a: "transparent", b: "#ff0000", t: 0.5, result: Qt.rgba(0.5, 0, 0, 0.5) },
        ]
    }

    function test_linearInterpolation(data) {
        const result = Platform.ColorUtils.linearInterpolation(data.a, data.b, data.t)
        verify(result.valid)
        fuzzyColor(result, data.result, "interpolation")
    }

    function test_brightness_data() {
        return [
            { tag: "white", color: "#ffffff", brightness: Platform.ColorUtils.Light },
            { tag: "yellow", color: "#ffff00", brightness: Platform.ColorUtils.Light },
            { tag: "light grey", color: "#c0c0c0", brightness: Platform.ColorUtils.Light },
            { tag: "black", color: "#000000", brightness: Platform.ColorUtils.Dark },
            { tag: "blue", color: "#0000ff", brightness: Platform.ColorUtils.Dark },
            { tag: "dark grey", color: "#404040", brightness: Platform.ColorUtils.Dark },
            { tag: "invalid", color: "not a colour", brightness: Platform.ColorUtils.Dark },
        ]
    }

    function test_brightness(data) {
        compare(Platform.ColorUtils.brightnessForColor(data.color), data.brightness)
    }

    function test_invalid_data() {
        return [
            { tag: "tint: invalid base", call: () => Platform.ColorUtils.tintWithAlpha("not a colour", "red", 0.3) },
            { tag: "tint: invalid tint", call: () => Platform.ColorUtils.tintWithAlpha("red", "not a colour", 0.3) },
            { tag: "tint: unset colour property", call: () => Platform.ColorUtils.tintWithAlpha("red", unsetColor, 0.3) },
            { tag: "interpolation: invalid first", call: () => Platform.ColorUtils.linearInterpolation("not a colour", "red", 0.5) },
            { tag: "interpolation: invalid second", call: () => Platform.ColorUtils.linearInterpolation("red", "not a colour", 0.5) },
        ]
    }

    function test_invalid(data) {
        verify(!data.call().valid)
    }
}
