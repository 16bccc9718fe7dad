import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import "DeferredFocus.js" as DeferredFocus

// Behaviour of the single-line entry rows: the tap-to-edit mode of phones, the write-back of
// edits, the field's signals passed on and the row's editing functions. A row declares its own
// field (the members it exposes are aliases of it), names it in _field and calls the _field*
// handlers from the field's own.
AbstractFormDelegate {
    id: root

    // The row's field.
    property T.TextField _field: null

    readonly property bool _mobileEditingEnabled: Tessera.Settings.isMobile && Tessera.Settings.style !== "Material"
    property bool _mobileEditing: false
    property bool _mobileFinishEmitted: false
    // The field reports its own insert() as a user edit; the row's insert() is none.
    property bool __inserting: false

    required property string label
    property var status: Tessera.MessageType.Information
    property string statusMessage: ""

    signal accepted()
    signal editingFinished()
    signal textEdited()

    function clear(): void {
        _field.clear();
    }

    function insert(position: int, text: string): void {
        __inserting = true;
        _field.insert(position, text);
        __inserting = false;
    }

    function selectAll(): void {
        _field.selectAll();
    }

    function select(start: int, end: int): void {
        _field.select(start, end);
    }

    // Makes a part of the row that is built only once it first applies, and puts it in its place
    // in holder's order. The part is a component of the row, or a document of this directory:
    // made from the document only when needed, rows need no component of their own for it. A
    // new child comes last, so the given siblings that follow it in the layout are taken out and
    // put back after it.
    function _makePart(component, holder: Item, followers, properties): Item {
        const source = typeof component === "string" ? Qt.createComponent(component) : component;
        const part = source.createObject(holder, properties || {});
        for (const item of followers) {
            if (item && item.parent === holder) {
                // Through the row: the followers stay in the row's window and focus scope.
                item.parent = root;
                item.parent = holder;
            }
        }
        return part;
    }

    // The edit icon and the Done button, made from their documents.
    function _makeEditIcon(holder: Item, followers): Item {
        return _makePart("FormEntryEditIcon.qml", holder, followers, {
            visible: Qt.binding(() => _mobileEditingEnabled && !_mobileEditing && !_field.readOnly && enabled)
        });
    }

    function _makeDoneButton(holder: Item): Item {
        const button = _makePart("FormEntryDoneButton.qml", holder, [], {
            visible: Qt.binding(() => _mobileEditingEnabled && _mobileEditing)
        });
        button.clicked.connect(() => _field.focus = false);
        return button;
    }

    // The status line: shown while there is a status message, with a gap above it then, and as
    // wide as the row.
    function _makeStatusLine(holder: Item, followers): Item {
        const line = _makePart("FormInlineMessage.qml", holder, followers, {
            text: Qt.binding(() => statusMessage),
            type: Qt.binding(() => status),
            visible: Qt.binding(() => statusMessage.length > 0)
        });
        line.Layout.topMargin = Qt.binding(() => line.visible ? Tessera.Units.smallSpacing : 0);
        line.Layout.fillWidth = true;
        return line;
    }

    function _startEditing(): void {
        _mobileEditing = true;
        _field.forceActiveFocus();
    }

    function _forwardFocus(): void {
        if (activeFocus && !_field.activeFocus) {
            _startEditing();
        }
    }

    function _fieldTextChanged(): void {
        if (_field.text !== text) {
            FormFieldHelper.setText(root, _field.text);
        }
    }

    function _fieldTextEdited(): void {
        _fieldTextChanged();
        if (!__inserting) {
            textEdited();
        }
    }

    function _fieldAccepted(): void {
        accepted();
        if (_mobileEditingEnabled) {
            _field.focus = false;
        }
    }

    function _fieldEditingFinished(): void {
        if (!_mobileEditingEnabled || !_mobileFinishEmitted) {
            _mobileFinishEmitted = true;
            editingFinished();
        }
    }

    function _fieldActiveFocusChanged(): void {
        if (_field.activeFocus) {
            _mobileFinishEmitted = false;
        } else if (_mobileEditingEnabled) {
            _mobileEditing = false;
        }
    }

    background: null
    Accessible.role: Accessible.EditableText

    onClicked: _startEditing()
    onActiveFocusChanged: DeferredFocus.forwardLater(root, _forwardFocus)
}
