import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.ledger as Ledger
import org.noven.basis as Basis
import org.noven.vantile.private
import org.noven.vantile.statefulapp as StatefulApp
import org.noven.vantile.statefulapp.private as Private

// An application window that remembers its geometry under windowName and answers its
// application's requests: the command bar, the shortcuts editor and the about pages.
Tessera.ApplicationWindow {
    id: root

    // The configuration group of the window state; unique within the application.
    property alias windowName: windowStateSaver.configGroupName
    property StatefulApp.AbstractTesseraApplication application: Private.DefaultTesseraApplication

    // Pushes the type of a module as a dialog layer; null when it cannot be created.
    function __pushLayer(uri, typeName, properties, title) {
        const component = ComponentFromModule.create(uri, typeName);
        if (component.status !== Component.Ready) {
            console.error(component.errorString());
            return null;
        }
        return pageStack.pushDialogLayer(component, properties, {
            width: Tessera.Units.gridUnit * 30,
            height: Tessera.Units.gridUnit * 30,
            title: title,
        });
    }

    function __pushAboutLayer(typeName, title) {
        const page = __pushLayer("org.noven.vantile.formcard", typeName, {width: root.width}, title);
        if (page) {
            page.Keys.escapePressed.connect(() => page.Tessera.PageStack.closeDialog());
        }
    }

    pageStack.globalToolBar.showNavigationButtons: pageStack.currentIndex > 0
        ? Tessera.ApplicationHeaderStyle.ShowBackButton : Tessera.ApplicationHeaderStyle.NoNavigationButtons

    Ledger.WindowStateSaver {
        id: windowStateSaver
    }

    Connections {
        target: root.application

        function onOpenNCommandBarAction() {
            ncommandbarLoader.active = true;
        }

        function onShortcutsEditorAction() {
            root.__pushLayer("org.noven.vantile.statefulapp.private", "ShortcutsEditor",
                             {width: root.width, model: root.application.shortcutsModel},
                             I18n.i18nc("@title:window", "Shortcuts"));
        }

        function onOpenAboutPage() {
            root.__pushAboutLayer("AboutPage", I18n.i18nc("@title:window", "About %1", Basis.AboutData.displayName));
        }

        function onOpenAboutNovenPage() {
            root.__pushAboutLayer("AboutNovenPage", I18n.i18nc("@title:window", "About Noven"));
        }
    }

    Loader {
        id: ncommandbarLoader
        objectName: "ncommandbarLoader"

        active: false
        // Qt 6.4's Loader creates its item in a context of its own, so this component cannot be
        // bound to the document (ComponentBehavior: Bound); it reaches the window by id, which the
        // linter reports as unqualified access.
        sourceComponent: Private.NQuickCommandBarPage {
            application: root.application
            parent: root.QQC2.Overlay.overlay
            onClosed: ncommandbarLoader.active = false
        }
        onLoaded: (item as Private.NQuickCommandBarPage).open()
    }
}
