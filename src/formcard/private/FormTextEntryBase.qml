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

    // Makes a part of the row that is built only once it first applies. The part is a component
    // of the row, or a document of this directory: made from the document only when needed, rows
    // need no component of their own for it. It goes into holder: a layout that it ends, to
    // which nothing is added after it, or a slot (see _makeSlotted).
    function _makePart(component, holder: Item, properties): Item {
        const source = typeof component === "string" ? Qt.createComponent(component) : component;
        return source.createObject(holder, properties || {});
    }

    // Makes a part into its slot: a bare item of the row, hidden while empty, that holds the
    // part's place in its layout from the start. So a part made late moves none of its siblings:
    // the items the application put beside it keep their parent, their state and their focus.
    // The slot shows while shown() holds and takes the part's implicit size, and the part fills
    // it; the layout settings the part needs go on the slot.
    function _makeSlotted(component, slot: Item, shown, properties): Item {
        slot.visible = Qt.binding(shown);
        const part = _makePart(component, slot, properties);
        part.anchors.fill = slot;
        slot.implicitWidth = Qt.binding(() => part.implicitWidth);
        slot.implicitHeight = Qt.binding(() => part.implicitHeight);
        return part;
    }

    // The summary at rest on a phone, into its slot: the label and the value the row gives, as
    // wide as the row leaves it.
    function _makeSummary(slot: Item, properties): Item {
        const summary = _makeSlotted("FormEntrySummary.qml", slot, () => _mobileEditingEnabled && !_mobileEditing,
                                     Object.assign({ label: Qt.binding(() => label) }, properties));
        slot.Layout.fillWidth = true;
        return summary;
    }

    // The edit icon, into its slot, and the Done button, which ends the row beside the field.
    function _makeEditIcon(slot: Item): Item {
        return _makeSlotted("FormEntryEditIcon.qml", slot,
                            () => _mobileEditingEnabled && !_mobileEditing && !_field.readOnly && enabled);
    }

    function _makeDoneButton(holder: Item): Item {
        const button = _makePart("FormEntryDoneButton.qml", holder, {
            visible: Qt.binding(() => _mobileEditingEnabled && _mobileEditing)
        });
        button.clicked.connect(() => _field.focus = false);
        return button;
    }

    // The status line, into its slot under the field: shown while there is a status message,
    // with a gap above it then, and as wide as the row.
    function _makeStatusLine(slot: Item): Item {
        const line = _makeSlotted("FormInlineMessage.qml", slot, () => statusMessage.length > 0, {
            text: Qt.binding(() => statusMessage),
            type: Qt.binding(() => status)
        });
        slot.Layout.topMargin = Qt.binding(() => statusMessage.length > 0 ? Tessera.Units.smallSpacing : 0);
        slot.Layout.fillWidth = true;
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
