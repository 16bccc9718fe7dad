// Key sequence texts and stored shortcut lists: the recorder's checks agree with the standard
// shortcuts, an action's default shortcuts take any value without harm (one that names no key
// is no default), and a stored entry under any name reads as what it says, is written back in
// a form that reads the same, and leaves the file's other entries alone.
#include "fuzztext.h"
#include "keysequencehelper.h"

#include <actiondata.h>
#include <nconfiggroup.h>
#include <nstandardshortcut.h>
#include <shortcutsmodel.h>
#include <tesseraactioncollection.h>

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace
{
QString configPath;
const QString shortcutsGroup = QStringLiteral("Shortcuts");
const QString keptName = QStringLiteral("keep");
const QString keptValue = QStringLiteral("Ctrl+K");

QList<QKeySequence> portableList(const QString &text)
{
    return QKeySequence::listFromString(text, QKeySequence::PortableText);
}

// A stored list as an action reads it: a sequence naming an unknown key is an empty slot.
QList<QKeySequence> storedList(const QString &text)
{
    QList<QKeySequence> shortcuts = portableList(text);
    for (QKeySequence &sequence : shortcuts) {
        for (int i = 0; i < sequence.count(); ++i) {
            if (sequence[i].key() == Qt::Key_unknown)
                sequence = QKeySequence();
        }
    }
    return shortcuts;
}

// What an action's list reads back as after it was stored: a list naming no key is stored as
// "none", and reads as no shortcut at all.
QList<QKeySequence> asStored(const QList<QKeySequence> &shortcuts)
{
    for (const QKeySequence &sequence : shortcuts) {
        if (!sequence.isEmpty())
            return shortcuts;
    }
    return {};
}

void checkRecorder(const QString &text)
{
    KeySequenceHelper helper;
    for (const auto format : {QKeySequence::PortableText, QKeySequence::NativeText}) {
        const QKeySequence sequence = QKeySequence::fromString(text, format);
        FUZZ_CHECK(helper.keySequenceIsEmpty(sequence) == sequence.isEmpty());
        (void)helper.keySequenceNativeText(sequence);
        const bool standard = NStandardShortcut::find(sequence) != NStandardShortcut::AccelNone;
        for (int types = 0; types < 4; ++types) {
            helper.setCheckAgainstShortcutTypes(KeySequenceHelper::ShortcutTypes(types));
            const bool available = helper.isKeySequenceAvailable(sequence);
            FUZZ_CHECK(available == (sequence.isEmpty() || !(types & KeySequenceHelper::StandardShortcuts) || !standard));
        }
    }
}

// A sequence as an action's default: one that names no key a user can press (no key, an
// unknown one, a modifier or lock key alone, in any of its combinations) is no default, and
// neither is one whose first combination is no key ("\0, Ctrl" parses so), which is empty.
QKeySequence asDefault(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return {};
    static const QList<int> noKeys{0,
                                   Qt::Key_unknown,
                                   Qt::Key_Shift,
                                   Qt::Key_Control,
                                   Qt::Key_Meta,
                                   Qt::Key_Alt,
                                   Qt::Key_AltGr,
                                   Qt::Key_Super_L,
                                   Qt::Key_Super_R,
                                   Qt::Key_Hyper_L,
                                   Qt::Key_Hyper_R,
                                   Qt::Key_Mode_switch,
                                   Qt::Key_CapsLock,
                                   Qt::Key_NumLock,
                                   Qt::Key_ScrollLock};
    for (int i = 0; i < sequence.count(); ++i) {
        if (noKeys.contains(sequence[i].key()))
            return {};
    }
    return sequence;
}

// Numbers and texts as an action's default shortcut, as QML hands them in. An action given
// only defaults that name no key has none: its list stays empty.
void checkDefaultShortcuts(const QString &text, const QKeySequence &alternate)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    ActionData action;
    if (isNumber) {
        action.setDefaultShortcut(number);
        action.setDefaultAlternateShortcut(text.toLongLong());
    } else {
        action.setDefaultShortcut(text);
        action.setDefaultAlternateShortcut(QVariant::fromValue(alternate));
    }
    const QList<QKeySequence> defaults = TesseraActionCollection::defaultShortcuts(&action);
    FUZZ_CHECK(action.shortcuts() == defaults);
    if (isNumber) {
        FUZZ_CHECK(defaults.isEmpty() || (defaults.size() == 2 && !(defaults.at(0).isEmpty() && defaults.at(1).isEmpty())));
        for (const QKeySequence &sequence : defaults)
            FUZZ_CHECK(asDefault(sequence) == sequence);
    } else {
        const QKeySequence primary = asDefault(QKeySequence::fromString(text, QKeySequence::PortableText));
        const QKeySequence second = asDefault(alternate);
        FUZZ_CHECK(defaults == (primary.isEmpty() && second.isEmpty() ? QList<QKeySequence>() : QList<QKeySequence>{primary, second}));
    }
}

// An action named name with its defaults, in a collection over the shortcuts group of the file.
struct StoredAction {
    StoredAction(const QString &name, const QList<QKeySequence> &defaults)
    {
        collection.addAction(name, &action);
        TesseraActionCollection::setDefaultShortcuts(&action, defaults);
    }

    NConfig config{configPath};
    NConfigGroup group{&config, shortcutsGroup};
    TesseraActionCollection collection;
    QAction action;
};

// Reads the stored entry into an action named name; returns what the action then holds.
QList<QKeySequence> readBack(const QString &name, const QList<QKeySequence> &defaults)
{
    StoredAction stored(name, defaults);
    stored.action.setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    stored.collection.readSettings(&stored.group);
    FUZZ_CHECK(stored.group.readEntry(keptName, QString()) == keptValue || name == keptName);
    FUZZ_CHECK(NConfigGroup(&stored.config, QStringLiteral("Other")).readEntry(keptName, QString()) == keptValue);
    return stored.action.shortcuts();
}

void checkStoredList(const QString &name, const QString &stored, const QList<QKeySequence> &defaults)
{
    if (name.isEmpty() || name.startsWith(QLatin1String("unnamed-")))
        return;
    QFile::remove(configPath);
    {
        NConfig config(configPath);
        NConfigGroup group(&config, shortcutsGroup);
        group.writeEntry(keptName, keptValue);
        group.writeEntry(name, stored);
        NConfigGroup(&config, QStringLiteral("Other")).writeEntry(keptName, keptValue);
        FUZZ_CHECK(config.sync());
    }
    QList<QKeySequence> expected;
    if (stored == QLatin1String("none"))
        expected = {};
    else if (stored.isEmpty())
        expected = defaults;
    else
        expected = storedList(stored);
    const QList<QKeySequence> read = readBack(name, defaults);
    FUZZ_CHECK(read == expected);

    // Written back as it is, it reads the same.
    {
        StoredAction written(name, defaults);
        written.action.setShortcuts(read);
        written.collection.writeSettings(&written.group, true);
    }
    FUZZ_CHECK(readBack(name, defaults) == asStored(read));
}

// The shortcuts page's edits: a sequence put at any place of an action's list.
void checkEdits(const QList<QKeySequence> &shortcuts, const QKeySequence &sequence, int place)
{
    TesseraActionCollection collection;
    QAction action;
    collection.addAction(QStringLiteral("edited"), &action);
    action.setShortcuts(shortcuts);
    ShortcutsModel model;
    model.refresh({&collection});
    FUZZ_CHECK(model.rowCount() == 1);
    QList<QKeySequence> expected = action.shortcuts();
    if (place >= 0 && place <= expected.size()) {
        if (!sequence.isEmpty() && place == expected.size())
            expected.append(sequence);
        else if (!sequence.isEmpty())
            expected[place] = sequence;
        else if (place < expected.size())
            expected.removeAt(place);
    }
    const QList<QKeySequence> alternates = model.updateShortcut(0, place, sequence);
    FUZZ_CHECK(action.shortcuts() == expected);
    FUZZ_CHECK(alternates == (expected.size() > 1 ? expected.mid(1) : QList<QKeySequence>()));
    for (int role : model.roleNames().keys())
        (void)model.data(model.index(0), role);
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication<QGuiApplication>(argc, argv);
    static QTemporaryDir folder;
    configPath = folder.filePath(QStringLiteral("shortcutsrc"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : fuzzTexts(data, size)) {
        // A typed sequence, a stored entry, the action's name, the place of an edit.
        const QStringList fields = fuzzFields(text, 4);
        const QString &typed = fields.at(0);
        checkRecorder(typed);
        const QKeySequence sequence = QKeySequence::fromString(typed, QKeySequence::PortableText);
        checkDefaultShortcuts(fields.at(3), sequence);
        // An application's defaults name known keys; only what is stored comes from outside.
        const QList<QKeySequence> defaults = storedList(typed);
        checkStoredList(fields.at(2), fields.at(1), defaults);
        checkEdits(portableList(fields.at(1)), sequence, int(fields.at(3).size()) - 2);
    }
    return 0;
}
