import QtQuick
import org.noven.tessera
import QtQuick.Controls as QQC2
import QtQuick.Templates as T

// A Qt Quick Controls action with the framework's extras. Code that takes any T.Action reads
// these members only after checking `instanceof Action`.
QQC2.Action {
    id: root

    property bool visible: true
    // Shown as a separator line instead of an entry.
    property bool separator: false
    // Nested actions: a submenu or sub-page.
    default property list<T.Action> children
    // A custom item shown in place of the standard button or row.
    property Component displayComponent: null
    property bool autoExclusive: false
    property string tooltip
    // DisplayHint flags.
    property int displayHint: DisplayHint.NoPreference

    // A QAction that this action mirrors: text, icon, enabled, checkable, checked, visible and
    // shortcut follow it, and triggering this action triggers it.
    property QtObject fromQAction: null

    function __mirrorQAction() {
        const source = root.fromQAction
        if (!source) {
            return
        }
        root.text = source.text
        root.icon.name = QActionIcon.name(source)
        root.icon.source = QActionIcon.source(source)
        root.enabled = source.enabled
        root.checkable = source.checkable
        root.checked = source.checked
        root.visible = source.visible
        root.shortcut = source.shortcut
    }

    property QtObject __watchedQAction: null
    readonly property var __qactionSignals: ["changed", "enabledChanged", "checkableChanged", "visibleChanged", "toggled"]
    // The QAction's icon group, when it has one: its source changes without a changed().
    property QtObject __watchedIconGroup: null
    readonly property var __iconGroupSignals: ["nameChanged", "sourceChanged"]

    onFromQActionChanged: {
        if (__watchedQAction) {
            for (const name of __qactionSignals) {
                __watchedQAction[name].disconnect(__mirrorQAction)
            }
        }
        if (__watchedIconGroup) {
            for (const name of __iconGroupSignals) {
                __watchedIconGroup[name].disconnect(__mirrorQAction)
            }
        }
        __watchedQAction = fromQAction
        const group = fromQAction ? fromQAction.icon : null
        __watchedIconGroup = group && typeof group === "object" && group.sourceChanged !== undefined ? group : null
        if (fromQAction) {
            for (const name of __qactionSignals) {
                fromQAction[name].connect(__mirrorQAction)
            }
        }
        if (__watchedIconGroup) {
            for (const name of __iconGroupSignals) {
                __watchedIconGroup[name].connect(__mirrorQAction)
            }
        }
        __mirrorQAction()
    }
    // Tested on every trigger: clearing fromQAction stops the forwarding at once.
    onTriggered: {
        if (root.fromQAction) {
            root.fromQAction.trigger()
        }
    }
}
