import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera

Item {
    id: canvas
    width: 400
    height: 400

    TestCase {
        name: "Controls"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }

        Component {
            id: searchField
            Tessera.SearchField {}
        }

        function test_searchFieldDefaults() {
            const field = createTemporaryObject(searchField, canvas)
            compare(field.autoAccept, true)
            compare(field.delaySearch, false)
            verify(field instanceof QQC2.TextField)
        }

        function test_searchFieldAccepts_data() {
            return [
                { tag: "at once", autoAccept: true, delaySearch: false, immediate: [1, 2, 3], settled: 3 },
                { tag: "delayed", autoAccept: true, delaySearch: true, immediate: [0, 0, 0], settled: 1 },
                { tag: "manual", autoAccept: false, delaySearch: false, immediate: [0, 0, 0], settled: 0 },
            ]
        }

        function test_searchFieldAccepts(data) {
            const field = createTemporaryObject(searchField, canvas, {
                autoAccept: data.autoAccept, delaySearch: data.delaySearch, delayDuration: 50
            })
            const spy = createTemporaryObject(spyComponent, canvas, { target: field, signalName: "accepted" })
            field.forceActiveFocus()
            for (let i = 0; i < 3; ++i) {
                keyClick(Qt.Key_A)
                compare(spy.count, data.immediate[i], "after key " + (i + 1))
            }
            if (data.delaySearch) {
                spy.wait()
            }
            compare(spy.count, data.settled)
            // Return always accepts.
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            const afterReturn = data.settled + (data.autoAccept && !data.delaySearch ? 2 : 1)
            compare(spy.count, afterReturn)
        }

        Component {
            id: passwordField
            Tessera.PasswordField {}
        }

        function test_passwordFieldMasks() {
            const field = createTemporaryObject(passwordField, canvas)
            compare(field.echoMode, TextInput.Password)
            field.forceActiveFocus()
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_E)
            compare(field.text, "se")
            verify(field.displayText !== "se")
        }

        Component {
            id: toolBar
            Tessera.ActionToolBar {
                width: 400
                actions: [
                    Tessera.Action { text: "Shown" },
                    Tessera.Action { text: "Hidden"; visible: false },
                    QQC2.Action { text: "Plain" },
                    Tessera.Action { text: "Icon"; displayHint: Tessera.DisplayHint.IconOnly; tooltip: "tip" },
                    Tessera.Action { text: "Custom"; displayComponent: QQC2.Label { objectName: "customLabel"; text: "custom" } }
                ]
            }
        }

        function visibleButtons(bar) {
            const buttons = []
            const search = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child instanceof QQC2.ToolButton && child.visible && child.parent.visible) {
                        buttons.push(child)
                    }
                    search(child)
                }
            }
            search(bar)
            return buttons
        }

        function test_actionToolBar() {
            const bar = createTemporaryObject(toolBar, canvas)
            const buttons = visibleButtons(bar)
            compare(buttons.map(b => b.text), ["Shown", "Plain", "Icon"])
            compare(buttons[2].display, QQC2.AbstractButton.IconOnly)
            compare(buttons[0].display, QQC2.AbstractButton.TextBesideIcon)
            verify(findChild(bar, "customLabel"))
            const spy = createTemporaryObject(spyComponent, canvas, { target: bar.actions[0], signalName: "triggered" })
            mouseClick(buttons[0])
            compare(spy.count, 1)
        }

        Component {
            id: heading
            Tessera.Heading { text: "Title" }
        }

        function test_heading() {
            const normal = createTemporaryObject(heading, canvas, { level: 1 })
            const small = createTemporaryObject(heading, canvas, { level: 4 })
            verify(normal.font.pointSize > small.font.pointSize)
            const primary = createTemporaryObject(heading, canvas, { type: Tessera.Heading.Primary })
            verify(primary.font.weight > normal.font.weight)
            const secondary = createTemporaryObject(heading, canvas, { type: Tessera.Heading.Secondary })
            verify(secondary.opacity < 1)
            verify(normal instanceof QQC2.Label)
        }

        Component {
            id: separator
            Tessera.Separator {}
        }

        function test_separator() {
            const line = createTemporaryObject(separator, canvas)
            verify(line.implicitHeight > 0)
            verify(line.implicitWidth > 0)
            line.color = "red"
            compare(line.color, Qt.color("red"))
        }

        Component {
            id: icon
            Tessera.Icon {}
        }

        function test_iconSourceReadBack_data() {
            return [
                { tag: "name", source: "document-open", loads: false },
                { tag: "url string", source: Qt.resolvedUrl("icon.png").toString(), loads: true },
                { tag: "empty", source: "", loads: false },
            ]
        }

        function test_iconSourceReadBack(data) {
            const item = createTemporaryObject(icon, canvas, { source: data.source })
            compare(item.source, data.source)
            if (data.loads) {
                tryCompare(item, "valid", true)
            }
            verify(item.implicitWidth > 0)
            verify(item.implicitHeight > 0)
        }

        Component {
            id: tintedIcon
            Rectangle {
                property alias icon: shown
                width: 44
                height: 44
                color: "black"
                Tessera.Icon {
                    id: shown
                    anchors.fill: parent
                    color: "#2060ff"
                }
            }
        }

        function near(pixel, colour) {
            const expected = Qt.color(colour)
            return Math.abs(pixel.r - expected.r) < 0.1 && Math.abs(pixel.g - expected.g) < 0.1
                && Math.abs(pixel.b - expected.b) < 0.1
        }

        // The images hold a cross over a square: the coloured one a white cross on red, the
        // symbolic one a cross cut out of a dark square.
        function test_iconTint_data() {
            return [
                { tag: "coloured icon keeps its mark", source: "mark.svg", isMask: false, mark: "white", ground: "#2060ff" },
                { tag: "coloured mask is one colour", source: "mark.svg", isMask: true, mark: "#2060ff", ground: "#2060ff" },
                { tag: "symbolic icon takes the colour", source: "symbolic.svg", isMask: false, mark: "black", ground: "#2060ff" },
            ]
        }

        function test_iconTint(data) {
            const scene = createTemporaryObject(tintedIcon, canvas)
            scene.icon.isMask = data.isMask
            scene.icon.source = Qt.resolvedUrl(data.source)
            tryCompare(scene.icon, "valid", true)
            waitForRendering(scene)
            const image = grabImage(scene)
            verify(near(image.pixel(22, 22), data.mark), "the mark at the centre: " + image.pixel(22, 22))
            verify(near(image.pixel(8, 8), data.ground), "the ground beside the mark: " + image.pixel(8, 8))
        }

        Component {
            id: selectableLabel
            Tessera.SelectableLabel {
                width: 300
                text: "<a href=\"https://example.org\">link</a>"
            }
        }

        function test_selectableLabelLinks() {
            const label = createTemporaryObject(selectableLabel, canvas)
            const spy = createTemporaryObject(spyComponent, canvas, { target: label, signalName: "linkActivated" })
            verify(label.readOnly)
            verify(label.lineCount >= 1)
            mouseClick(label, 5, label.height / 2)
            tryCompare(spy, "count", 1)
            compare(spy.signalArguments[0][0], "https://example.org")
            // Clicks beside the link report nothing.
            mouseClick(label, 250, label.height / 2)
            compare(spy.count, 1)
        }

        function test_selectableLabelHoveredLink() {
            const label = createTemporaryObject(selectableLabel, canvas)
            const spy = createTemporaryObject(spyComponent, canvas, { target: label, signalName: "linkHovered" })
            mouseMove(label, 5, label.height / 2)
            tryCompare(label, "hoveredLink", "https://example.org")
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "https://example.org")
            // Moving within the link reports nothing new; leaving it reports the empty link.
            mouseMove(label, 8, label.height / 2)
            compare(spy.count, 1)
            mouseMove(label, 250, label.height / 2)
            tryCompare(label, "hoveredLink", "")
            compare(spy.count, 2)
            compare(spy.signalArguments[1][0], "")
        }

        // The link is found where the text is drawn, whatever the label's alignment and paddings.
        function test_selectableLabelLinkPosition_data() {
            return [
                { tag: "centred", verticalAlignment: TextEdit.AlignVCenter, leftPadding: 0, topPadding: 0, bottomPadding: 0 },
                { tag: "at the bottom", verticalAlignment: TextEdit.AlignBottom, leftPadding: 0, topPadding: 0, bottomPadding: 0 },
                { tag: "padded at the top", verticalAlignment: TextEdit.AlignTop, leftPadding: 40, topPadding: 60, bottomPadding: 0 },
                { tag: "padded and centred", verticalAlignment: TextEdit.AlignVCenter, leftPadding: 40, topPadding: 10, bottomPadding: 70 },
                { tag: "centred both ways", verticalAlignment: TextEdit.AlignVCenter, horizontalAlignment: TextEdit.AlignHCenter, leftPadding: 20, topPadding: 30, bottomPadding: 0 },
            ]
        }

        function test_selectableLabelLinkPosition(data) {
            const label = createTemporaryObject(selectableLabel, canvas, {
                height: 200,
                verticalAlignment: data.verticalAlignment,
                horizontalAlignment: data.horizontalAlignment ?? TextEdit.AlignLeft,
                leftPadding: data.leftPadding,
                topPadding: data.topPadding,
                bottomPadding: data.bottomPadding,
            })
            const activated = createTemporaryObject(spyComponent, canvas, { target: label, signalName: "linkActivated" })
            const linkRect = label.positionToRectangle(1)
            verify(linkRect.y > 20, "the text lies well below the label's top: " + linkRect.y)
            const onLink = Qt.point(linkRect.x + 2, linkRect.y + linkRect.height / 2)
            // Where the text would be without alignment and paddings: blank here.
            const aboveLink = Qt.point(5, 5)

            mouseMove(label, aboveLink.x, aboveLink.y)
            mouseMove(label, onLink.x, onLink.y)
            tryCompare(label, "hoveredLink", "https://example.org")
            mouseMove(label, aboveLink.x, aboveLink.y)
            tryCompare(label, "hoveredLink", "")

            mouseClick(label, aboveLink.x, aboveLink.y)
            mouseClick(label, onLink.x, onLink.y)
            tryCompare(activated, "count", 1)
            compare(activated.signalArguments[0][0], "https://example.org")
        }

        Component {
            id: promptDialog
            Tessera.PromptDialog {}
        }

        function test_promptDialogButtons() {
            compare(Tessera.PromptDialog.Apply, QQC2.Dialog.Apply)
            compare(Tessera.PromptDialog.Cancel, QQC2.Dialog.Cancel)
            verify(createTemporaryObject(promptDialog, canvas) instanceof QQC2.Dialog)
        }

        Component {
            id: placeholder
            Tessera.PlaceholderMessage { width: 200; text: "Nothing here" }
        }

        function test_placeholderMessage() {
            const message = createTemporaryObject(placeholder, canvas)
            verify(message.implicitHeight > 0)
            compare(message.children[0].text, "Nothing here")
        }
    }
}
