import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.tessera.primitives as Primitives

// Test items go into this visible item: a TestCase itself is never drawn.
Item {
    id: canvas
    width: 300
    height: 300

    TestCase {
        id: testCase
        name: "ShadowedRectangle"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        Component {
            id: plain
            Tessera.ShadowedRectangle {
                width: 100
                height: 60
            }
        }

        function test_groupDefaults() {
            const rect = createTemporaryObject(plain, canvas)
            compare(rect.radius, 0)
            compare(rect.border.width, 0)
            compare(rect.shadow.size, 0)
            compare(rect.shadow.xOffset, 0)
            compare(rect.shadow.yOffset, 0)
            compare(rect.corners.topLeftRadius, -1)
            compare(rect.corners.topRightRadius, -1)
            compare(rect.corners.bottomLeftRadius, -1)
            compare(rect.corners.bottomRightRadius, -1)
        }

        function test_sameTypeFromBothModules() {
            const rect = createTemporaryObject(plain, canvas)
            verify(rect instanceof Primitives.ShadowedRectangle)
        }

        Component {
            id: aliased
            Item {
                // A control that passes the groups on, as the floating buttons do.
                property alias corners: background.corners
                property alias border: background.border
                property alias shadow: background.shadow
                property alias background: background
                width: 100
                height: 60
                Tessera.ShadowedRectangle {
                    id: background
                    anchors.fill: parent
                }
                corners.topLeftRadius: 7
                border.width: 3
                shadow.size: 5
            }
        }

        function test_aliasedGroups() {
            const item = createTemporaryObject(aliased, canvas)
            compare(item.background.corners.topLeftRadius, 7)
            compare(item.background.border.width, 3)
            compare(item.background.shadow.size, 5)
        }

        // Pixel checks use colours far from each other: the body red, border blue, shadow green
        // on a white scene.
        Component {
            id: drawn
            Rectangle {
                property alias rect: rect
                width: 200
                height: 200
                color: "white"
                Tessera.ShadowedRectangle {
                    id: rect
                    x: 50
                    y: 50
                    width: 100
                    height: 80
                    color: "red"
                    radius: 30
                    corners.topLeftRadius: 0
                    corners.bottomRightRadius: 0
                    border.width: 4
                    border.color: "blue"
                    shadow.size: 12
                    shadow.yOffset: 8
                    shadow.color: "lime"
                }
            }
        }

        function test_changeRedraws_data() {
            return [
                { tag: "colour", change: rect => rect.color = "lime", x: 100, y: 90, shows: [0, 1, 0] },
                { tag: "border", change: rect => rect.border.width = 10, x: 58, y: 90, shows: [0, 0, 1] },
                { tag: "corner", change: rect => rect.corners.topLeftRadius = 30, x: 51, y: 51, shows: [1, 1, 1] },
                { tag: "radius", change: rect => rect.radius = 0, x: 148, y: 51, shows: [0, 0, 1] },
                { tag: "shadow", change: rect => rect.shadow.size = 0, x: 100, y: 140, shows: [1, 1, 1] },
                { tag: "size", change: rect => rect.width = 60, x: 130, y: 90, shows: [1, 1, 1] },
            ]
        }

        // What changes after the first frame is drawn by the next one.
        function test_changeRedraws(data) {
            const scene = createTemporaryObject(drawn, canvas)
            waitForRendering(scene)
            const before = grabImage(scene).pixel(data.x, data.y)
            verify(!isColor(before, data.shows[0], data.shows[1], data.shows[2]), "differs before the change")
            data.change(scene.rect)
            waitForRendering(scene)
            const after = grabImage(scene).pixel(data.x, data.y)
            verify(isColor(after, data.shows[0], data.shows[1], data.shows[2]), "shows the change: " + after)
        }

        function isColor(pixel, r, g, b) {
            return Math.abs(pixel.r - r) < 0.25 && Math.abs(pixel.g - g) < 0.25 && Math.abs(pixel.b - b) < 0.25
        }

        function test_drawing() {
            const scene = createTemporaryObject(drawn, canvas)
            waitForRendering(scene)
            const image = grabImage(scene)
            // Square corners keep their corner pixels; rounded ones leave them to what lies below.
            verify(isColor(image.pixel(51, 51), 0, 0, 1), "square top-left corner shows the border")
            verify(!isColor(image.pixel(148, 51), 0, 0, 1) && !isColor(image.pixel(148, 51), 1, 0, 0),
                   "rounded top-right corner is cut")
            verify(isColor(image.pixel(148, 128), 0, 0, 1), "square bottom-right corner shows the border")
            verify(!isColor(image.pixel(52, 128), 0, 0, 1) && !isColor(image.pixel(52, 128), 1, 0, 0),
                   "rounded bottom-left corner is cut")
            // The border lies inside the bounds, the body inside the border.
            verify(isColor(image.pixel(100, 51), 0, 0, 1), "top border")
            verify(isColor(image.pixel(53, 90), 0, 0, 1), "left border")
            verify(isColor(image.pixel(100, 90), 1, 0, 0), "body")
            // The shadow reaches size + yOffset below and size - yOffset above, fading outwards.
            const below = image.pixel(100, 140)
            verify(below.g > below.r + 0.3 && below.g > below.b + 0.3, "shadow below")
            const above = image.pixel(100, 47)
            verify(above.g > above.b + 0.05, "faint shadow above")
            verify(above.r > below.r, "the shadow fades towards its edge")
            verify(isColor(image.pixel(100, 44), 1, 1, 1), "nothing above the shadow")
            verify(isColor(image.pixel(5, 5), 1, 1, 1), "background far away")
        }
    }
}
