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

    // The parts of the phone layout, made when each first applies and kept from then on.
    property Item __summary: null
    property Item __editIcon: null
    property Item __editIconSlot: null
    property Item __doneButton: null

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
    // need no component of their own for it. It goes into holder, after everything there.
    function _makePart(component, holder: Item, properties): Item {
        const source = typeof component === "string" ? Qt.createComponent(component) : component;
        return source.createObject(holder, properties || {});
    }

    // Keeps the place of a part that is not made yet at the end of holder, before something else
    // comes after it there. The part made later fills its place and so moves nothing: the items
    // after it, the application's among them, keep their parent, their state and their focus.
    function _makeSlot(holder: Item): Item {
        return _makePart("FormEntrySlot.qml", holder);
    }

    // Makes a part into the slot kept for it, or else at the end of holder, and shows it while
    // shown() holds. A part in a slot fills it, and the slot takes the part's implicit size; the
    // layout settings of a part go on what stands in the layout: its slot, or the part itself.
    function _makePlaced(component, holder: Item, slot: Item, shown, properties): Item {
        if (!slot) {
            return _makePart(component, holder, Object.assign({ visible: Qt.binding(shown) }, properties));
        }
        slot.visible = Qt.binding(shown);
        const part = _makePart(component, slot, properties);
        part.anchors.fill = slot;
        slot.implicitWidth = Qt.binding(() => part.implicitWidth);
        slot.implicitHeight = Qt.binding(() => part.implicitHeight);
        return part;
    }

    // Makes the parts of the phone layout that apply now. At rest: the summary of the label and
    // summaryValue() in summarySlot, the slot before the field, as wide as the row leaves it, and
    // the edit icon; while editing: the Done button. The edit icon and the Done button go into
    // fieldRow in this order: the edit icon at its end, or into the slot kept for it when the
    // Done button came first. colors gives the texts' colours.
    function _showMobileParts(summarySlot: Item, fieldRow: Item, colors: Item, summaryValue): void {
        if (!_mobileEditingEnabled) {
            return;
        }
        if (!_mobileEditing) {
            if (!__summary) {
                __summary = _makePlaced("FormEntrySummary.qml", null, summarySlot, () => _mobileEditingEnabled && !_mobileEditing, {
                    label: Qt.binding(() => label),
                    value: Qt.binding(summaryValue),
                    textColor: Qt.binding(() => colors.__textColor),
                    disabledTextColor: Qt.binding(() => colors.__disabledTextColor)
                });
                summarySlot.Layout.fillWidth = true;
            }
            if (!__editIcon && !_field.readOnly && enabled) {
                __editIcon = _makePlaced("FormEntryEditIcon.qml", fieldRow, __editIconSlot,
                                         () => _mobileEditingEnabled && !_mobileEditing && !_field.readOnly && enabled);
            }
        } else if (!__doneButton) {
            if (!__editIcon) {
                __editIconSlot = _makeSlot(fieldRow);
            }
            __doneButton = _makePart("FormEntryDoneButton.qml", fieldRow, {
                visible: Qt.binding(() => _mobileEditingEnabled && _mobileEditing)
            });
            __doneButton.clicked.connect(() => _field.focus = false);
        }
    }

    // The status line under the field, at the end of holder or into the slot kept for it: shown
    // while there is a status message, with a gap above it then, and as wide as the row.
    function _makeStatusLine(holder: Item, slot: Item): Item {
        const line = _makePlaced("FormInlineMessage.qml", holder, slot, () => statusMessage.length > 0, {
            text: Qt.binding(() => statusMessage),
            type: Qt.binding(() => status)
        });
        const place = slot ?? line;
        place.Layout.topMargin = Qt.binding(() => statusMessage.length > 0 ? Tessera.Units.smallSpacing : 0);
        place.Layout.fillWidth = true;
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
