import QtQuick
import org.noven.vantile.settings.private

// Filters the configuration modules of a settings window or page by a search text. A module
// matches by its keywords at once.
QtObject {
    id: root

    // All modules of the view (ConfigurationModule objects).
    required property list<QtObject> modules
    // The view's created pages by moduleId.
    required property var pageCache
    // The item under which pages are made while they are indexed.
    required property Item pageParent
    // The page the view shows now.
    property Item currentPage: null
    // The text typed by the user.
    property string filterText
    // The text searched for: filterText trimmed, once typing pauses.
    property string searchText
    property QtObject loadingModule: null
    property Component loadingComponent: null
    property var incubator: null
    // Opening the first result waits until indexing no longer changes the results.
    property bool acceptPending: false
    readonly property bool indexing: false
    readonly property bool noResults: searchText !== "" && filteredModules.length === 0
    // The modules that match searchText, in the order of modules.
    readonly property var matchingModules: {
        const pattern = root.searchText;
        const result = [];
        for (let i = 0; i < root.modules.length; ++i) {
            const module = root.modules[i];
            if (root.moduleMatches(module, pattern)) {
                result.push(module);
            }
        }
        return result;
    }
    // The last published result; views show filteredModules.
    property var stableFilteredModules: []
    readonly property var filteredModules: stableFilteredModules

    signal resultAccepted(QtObject module)

    readonly property Timer __queryTimer: Timer {
        interval: 150
        onTriggered: root.applyFilterText()
    }

    function moduleMatches(module, pattern) {
        if (!module.visible) {
            return false;
        }
        if (pattern === "") {
            return true;
        }
        const keywords = module.keywords || [];
        for (let i = 0; i < keywords.length; ++i) {
            if (Helper.matches(pattern, keywords[i])) {
                return true;
            }
        }
        return false;
    }

    function applyFilterText() {
        __queryTimer.stop();
        searchText = filterText.trim();
    }

    function acceptFirstResult() {
        applyFilterText();
        acceptPending = true;
        emitAcceptedResult();
    }

    function emitAcceptedResult() {
        if (!acceptPending || indexing) {
            return;
        }
        acceptPending = false;
        if (filteredModules.length > 0) {
            resultAccepted(filteredModules[0]);
        }
    }

    // Whether a and b hold the same objects in the same order.
    function sameObjects(a, b) {
        if (a.length !== b.length) {
            return false;
        }
        for (let i = 0; i < a.length; ++i) {
            if (a[i] !== b[i]) {
                return false;
            }
        }
        return true;
    }

    onFilterTextChanged: {
        acceptPending = false;
        if (filterText.trim() === "") {
            __queryTimer.stop();
            searchText = "";
        } else {
            __queryTimer.restart();
        }
    }
    onMatchingModulesChanged: {
        if (!sameObjects(matchingModules, stableFilteredModules)) {
            stableFilteredModules = matchingModules;
        }
    }
    onIndexingChanged: Qt.callLater(emitAcceptedResult)
    Component.onCompleted: stableFilteredModules = matchingModules
}
