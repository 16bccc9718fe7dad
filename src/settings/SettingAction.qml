import QtQuick
import org.noven.tessera as Tessera

// A settings page of a CategorizedSettings, declared inside the document whose root object is
// that CategorizedSettings (its _stack and _pool are looked up there).
// Deprecated: use ConfigurationModule in a ConfigurationView.
Tessera.PagePoolAction {
    // The name by which CategorizedSettings.defaultPage refers to this action.
    required property string actionName

    pageStack: _stack
    pagePool: _pool
    basePage: _stack.initialPage
    checkable: false
}
