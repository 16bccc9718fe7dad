import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components

TestCase {
    id: testCase

    name: "Avatar"
    width: 400
    height: 400
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: avatarComponent
        Components.Avatar {}
    }

    Component {
        id: buttonComponent
        Components.AvatarButton {
            x: 20
            y: 20
        }
    }

    function createAvatar(properties) {
        const avatar = createTemporaryObject(avatarComponent, testCase, properties || {});
        verify(avatar);
        return avatar;
    }

    // The inner circle, initials, icon and image, in this order.
    function parts(avatar) {
        const children = avatar.clippedContent.children;
        return { circle: children[0], initials: children[1], icon: children[2], image: children[3] };
    }

    function shown(avatar) {
        const p = parts(avatar);
        return (p.circle.visible ? "circle " : "") + (p.initials.visible ? "initials " : "")
            + (p.icon.visible ? "icon " : "") + (p.image.visible ? "image" : "");
    }

    readonly property url picture: Qt.resolvedUrl("data/person.svg")
    readonly property url brokenPicture: Qt.resolvedUrl("data/missing.png")

    function test_visibility_data() {
        const adaptive = Components.Avatar.ImageMode.AdaptiveImageOrInitals;
        const initialsOnly = Components.Avatar.ImageMode.AlwaysShowInitials;
        const imageOnly = Components.Avatar.ImageMode.AlwaysShowImage;
        const useIcon = Components.Avatar.InitialsMode.UseIcon;
        const useInitials = Components.Avatar.InitialsMode.UseInitials;
        return [
            { tag: "empty name", name: "", imageMode: adaptive, initialsMode: useInitials, source: "", expected: "circle icon " },
            { tag: "number", name: "123", imageMode: adaptive, initialsMode: useInitials, source: "", expected: "circle icon " },
            { tag: "Greek only", name: "Αλέξης", imageMode: adaptive, initialsMode: useInitials, source: "", expected: "circle icon " },
            { tag: "Latin name", name: "Jane Doe", imageMode: adaptive, initialsMode: useInitials, source: "", expected: "circle initials " },
            { tag: "icon asked for", name: "Jane Doe", imageMode: adaptive, initialsMode: useIcon, source: "", expected: "circle icon " },
            { tag: "broken picture", name: "Jane Doe", imageMode: adaptive, initialsMode: useInitials, source: "broken", expected: "circle initials " },
            { tag: "ready picture", name: "Jane Doe", imageMode: adaptive, initialsMode: useInitials, source: "picture", expected: "image" },
            { tag: "initials only", name: "Jane Doe", imageMode: initialsOnly, initialsMode: useInitials, source: "picture", expected: "circle initials " },
            { tag: "image only, no source", name: "Jane Doe", imageMode: imageOnly, initialsMode: useInitials, source: "", expected: "image" },
        ];
    }

    function test_visibility(data) {
        if (data.source === "broken") {
            ignoreWarning(/missing\.png/);
        }
        const source = data.source === "picture" ? picture : data.source === "broken" ? brokenPicture : "";
        const avatar = createAvatar({ name: data.name, imageMode: data.imageMode, initialsMode: data.initialsMode, source: source });
        const image = parts(avatar).image;
        if (data.source === "picture") {
            tryCompare(image, "status", Image.Ready);
        } else if (data.source === "broken") {
            tryCompare(image, "status", Image.Error);
        }
        compare(shown(avatar), data.expected);
        if (data.expected.indexOf("initials") >= 0) {
            compare(parts(avatar).initials.text, Components.NameUtils.initialsFromString(data.name));
        }
    }

    function test_geometry() {
        const avatar = createAvatar({ name: "Jane Doe", width: 300, height: 100 });
        compare(avatar.implicitWidth, Tessera.Units.iconSizes.large);
        const square = avatar.clippedContent;
        compare(square.width, 100);
        compare(square.height, 100);
        compare(square.x, 100);
        compare(square.y, 0);
        const p = parts(avatar);
        compare(p.circle.radius, 100);
        compare(p.circle.border.width, 1.25);
        compare(p.circle.border.color, avatar.color);
        const large = Tessera.Units.largeSpacing;
        const padding = Math.max(0, Math.min(large, 100 - 2 * large));
        compare(p.initials.font.pixelSize, Math.round((100 - padding) / 2));
        compare(p.initials.color, avatar.color);
        compare(p.icon.width, 100 - 2 * large);
        compare(avatar.Accessible.name, "Jane Doe");
        compare(avatar.Accessible.role, Accessible.Graphic);
    }

    function test_iconColour_data() {
        return [
            { tag: "light", color: "#f0f0e0", icon: "black" },
            { tag: "dark", color: "#202040", icon: "white" },
        ];
    }

    function test_iconColour(data) {
        const avatar = createAvatar({ name: "" });
        avatar.color = data.color;
        compare(parts(avatar).icon.color, Qt.color(data.icon));
    }

    function test_colourFollowsNameUntilSet() {
        const avatar = createAvatar({ name: "Jane Doe" });
        compare(avatar.color, Components.NameUtils.colorsFromString("Jane Doe"));
        avatar.name = "Quinn";
        compare(avatar.color, Components.NameUtils.colorsFromString("Quinn"));
        avatar.color = "red";
        avatar.name = "Jane Doe";
        compare(avatar.color, Qt.color("red"));
    }

    function test_avatarButton() {
        const button = createTemporaryObject(buttonComponent, testCase, { name: "Jane Doe" });
        verify(button);
        compare(button.iconSource, undefined);
        compare(button.text, "Jane Doe");
        compare(button.padding, 1);
        compare(button.contentItem.name, "Jane Doe");
        compare(button.Tessera.Theme.colorSet, Tessera.Theme.Button);
        verify(!button.background.visible);
        compare(button.background.color, button.Tessera.Theme.focusColor);

        mousePress(button);
        verify(button.background.visible);
        mouseRelease(button);
        verify(!button.background.visible);
        // The press gave it the focus by mouse: take it away, then come back by keyboard.
        testCase.forceActiveFocus();
        button.forceActiveFocus(Qt.TabFocusReason);
        verify(button.background.visible);

        mouseMove(button);
        tryCompare(button, "hovered", true);
        compare(button.QQC2.ToolTip.text, "Jane Doe");
        compare(button.QQC2.ToolTip.delay, Tessera.Units.toolTipDelay);
        tryVerify(() => button.QQC2.ToolTip.visible);
        button.name = "";
        tryVerify(() => !button.QQC2.ToolTip.visible);
        mouseMove(testCase, 1, 1);
    }
}
