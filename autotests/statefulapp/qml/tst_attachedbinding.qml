import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.statefulapp 1.0

TestCase {
    id: testCase

    name: "ActionCollectionAttached"

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: applicationComponent
        Application {}
    }

    Component {
        id: collectionComponent
        ActionCollection {
            ActionData {
                name: "edit_thing"
                text: "Edit Thing"
                defaultShortcut: "Ctrl+T"
            }
            StandardActionData {
                standardAction: StandardActionData.Quit
            }
        }
    }

    Component {
        id: boundButtonComponent
        QQC2.Button {
            text: "unbound"
        }
    }

    Component {
        id: boundActionComponent
        Tessera.Action {}
    }

    function makeCollection(name, application) {
        return createTemporaryObject(collectionComponent, testCase, {name: name, application: application})
    }

    function test_collectionComesLater() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const button = createTemporaryObject(boundButtonComponent, testCase)
        button.ActionCollection.collection = "later"
        button.ActionCollection.action = "edit_thing"
        compare(button.text, "unbound")
        makeCollection("later", application)
        compare(button.text, "Edit Thing")
        compare(button.ActionCollection.action, "edit_thing")
    }

    function test_collectionNamedLater() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const collection = makeCollection("", application)
        const button = createTemporaryObject(boundButtonComponent, testCase)
        button.ActionCollection.collection = "renamed"
        button.ActionCollection.action = "edit_thing"
        compare(button.text, "unbound")
        collection.name = "renamed"
        compare(button.text, "Edit Thing")
    }

    function test_actionComesLater() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const collection = makeCollection("addlater", application)
        const button = createTemporaryObject(boundButtonComponent, testCase)
        button.ActionCollection.collection = "addlater"
        button.ActionCollection.action = "late_action"
        compare(button.text, "unbound")
        const late = createTemporaryQmlObject('import org.noven.vantile.statefulapp; ActionData { text: "Late" }', testCase)
        collection.addAction("late_action", late)
        compare(button.text, "Late")
    }

    // A bound Button keeps its children: its "data" list is never written.
    function test_buttonKeepsItsContent() {
        const application = createTemporaryObject(applicationComponent, testCase)
        makeCollection("content", application)
        const button = createTemporaryObject(boundButtonComponent, testCase)
        const contentItem = button.contentItem
        const childCount = button.children.length
        button.ActionCollection.collection = "content"
        button.ActionCollection.action = "edit_thing"
        compare(button.text, "Edit Thing")
        compare(button.contentItem, contentItem)
        compare(button.children.length, childCount)
    }

    function test_integerIdentifier() {
        const application = createTemporaryObject(applicationComponent, testCase)
        makeCollection("standard", application)
        const button = createTemporaryObject(boundButtonComponent, testCase)
        button.ActionCollection.collection = "standard"
        button.ActionCollection.action = StandardActionData.Quit
        compare(button.ActionCollection.action, "file_quit")
        verify(button.text.length > 0)
        verify(button.text !== "unbound")
    }

    // A plain QAction goes into "fromQAction"; unbinding clears it.
    function test_fromQActionTarget() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const action = createTemporaryObject(boundActionComponent, testCase)
        action.ActionCollection.collection = "main"
        action.ActionCollection.action = "open_ncommand_bar"
        verify(action.fromQAction !== null)
        compare(action.fromQAction, application.action("open_ncommand_bar"))
        compare(action.text, "Open Command Bar")
        const spy = createTemporaryObject(signalSpyComponent, testCase, {target: application, signalName: "openNCommandBarAction"})
        action.trigger()
        compare(spy.count, 1)
        action.ActionCollection.action = "missing"
        compare(action.fromQAction, null)
    }

    // An ActionData is written into a target's fromQAction as well.
    function test_actionDataIntoFromQAction() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const collection = makeCollection("mirror", application)
        const action = createTemporaryObject(boundActionComponent, testCase)
        action.ActionCollection.collection = "mirror"
        action.ActionCollection.action = "edit_thing"
        compare(action.fromQAction, collection.action("edit_thing"))
        compare(action.text, "Edit Thing")
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
