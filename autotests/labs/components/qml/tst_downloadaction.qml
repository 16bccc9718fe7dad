import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.labs.components as Labs

TestCase {
    id: testCase

    name: "DownloadAction"

    Component {
        id: actionComponent
        Labs.DownloadAction {}
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_defaults() {
        const action = createTemporaryObject(actionComponent, testCase);
        verify(action instanceof Tessera.Action);
        compare(action.progress, -1);
        compare(action.started, false);
        compare(action.completed, false);
        compare(action.text, "Download");
        compare(action.icon.name, "download");
    }

    function test_progress_data() {
        return [
            { tag: "none yet", progress: -1, started: false, completed: false },
            { tag: "asked, nothing fetched", progress: 0, started: false, completed: false },
            { tag: "half a percent", progress: 0.5, started: true, completed: false },
            { tag: "almost done", progress: 99.9, started: true, completed: false },
            { tag: "done", progress: 100, started: true, completed: true },
            { tag: "past the end", progress: 150, started: true, completed: true },
        ];
    }

    function test_progress(data) {
        const action = createTemporaryObject(actionComponent, testCase);
        action.progress = data.progress;
        compare(action.started, data.started);
        compare(action.completed, data.completed);

        // And back: both follow the progress.
        action.progress = -1;
        compare(action.started, false);
        compare(action.completed, false);
    }

    function test_readOnly_data() {
        return [
            { tag: "started" },
            { tag: "completed" },
        ];
    }

    function test_readOnly(data) {
        const action = createTemporaryObject(actionComponent, testCase);
        let refused = false;
        try {
            action[data.tag] = true;
        } catch (error) {
            refused = true;
        }
        verify(refused);
        compare(action[data.tag], false);
    }

    function test_trigger() {
        const action = createTemporaryObject(actionComponent, testCase);
        let triggered = 0;
        action.triggered.connect(() => ++triggered);
        action.trigger();
        compare(triggered, 1);
        // The action fetches nothing itself.
        compare(action.progress, -1);
    }
}
