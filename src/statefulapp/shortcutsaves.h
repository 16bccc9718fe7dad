#pragma once

#include <nconfig.h>

#include <QDeadlineTimer>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class ShortcutSavesPrivate;

// The saves of a collection's shortcuts into a group of a configuration file that other
// instances of the application, in other processes, save into as well. Each entry ends with the
// latest choice made in any instance, whatever order their saves land in:
// - a save holds the lock "<file>.shortcuts.lock" from its read of the file to its write, and
//   writes through a configuration object of its own, or leaves nothing behind;
// - a choice is made against the entry as its instance knows it when it is made (the
//   application's own change of it, else what the file holds then), fixed before anything in the
//   save can wait; found changed when it is written, it gives way to that change unless it was
//   made later;
// - nothing is written once the lock of the saves was taken from under its holder, and no lock,
//   mark or times file is ever used through a link or in the place of anything but a plain file;
// - an instance whose choices wait holds a shared lock on "<file>.shortcuts-waiting"; a save that
//   lands while one does notes when its choices were made in "<file>.shortcuts-chosen", and once
//   nobody waits both go.
// What cannot be saved at once is saved from the event loop later, and once more when the
// application quits or the saves' owner goes. GUI thread only.
class ShortcutSaves
{
public:
    // How long a save holds its caller up at most for other instances' saves of the same file
    // (each holds the lock for milliseconds).
    static constexpr std::chrono::milliseconds savePatience{500};
    // A times file larger than this is not read (nor written): it counts as one that cannot be.
    static constexpr qint64 largestTimesFile = 1024 * 1024;

    struct Choice {
        // The text the save leaves in the entry; empty for no entry.
        QString entry;
        QList<QKeySequence> shortcuts;
        // When the user made it (milliseconds since the epoch); 0 for shortcuts left unchanged
        // here and saved in full, which give way to any change made elsewhere.
        qint64 madeAt = 0;
        // The entry it was made against; when not given, the configuration's own change of it, or
        // else what the file holds, as save() is called (read before anything in the save waits).
        std::optional<QString> madeAgainst;
    };
    // By action name.
    using Choices = QMap<QString, Choice>;

    // What the owner learns of the saves, once they are over.
    struct Listener {
        // The entry holds the choice now.
        std::function<void(const QString &where, const QString &name, const Choice &choice)> landed;
        // The entry holds another instance's later choice, which the action takes on.
        std::function<void(const QString &where, const QString &name, const QString &entry)> gaveWay;
    };

    explicit ShortcutSaves(Listener listener);
    ~ShortcutSaves();

    ShortcutSaves(const ShortcutSaves &) = delete;
    ShortcutSaves &operator=(const ShortcutSaves &) = delete;

    // The file and group an entry lives in, as the saves name them.
    static QString whereOf(const QString &file, const QString &group);

    // Fixes what the choices are made against, syncs the configuration (the application's own
    // changes land first), records the choices for its group and saves what is pending there,
    // all within savePatience. The configuration gets the entries only by reading them once they
    // are in the file, when the save lands (now or later), if it is still there; the
    // application's shared configuration of the file too. One that went before (and another
    // object at its address) reads them the next time it is handed here or to refresh().
    void save(NConfig *config, const QString &group, const Choices &choices, NConfig::WriteConfigFlags flags);
    // A configuration handed to a save that landed later reads the entries as the file holds them.
    void refresh(NConfig *config);
    // The choice of that entry still to be saved, or null.
    const Choice *pending(const QString &where, const QString &name) const;
    // Saves what is pending now, waiting for other instances' saves until the deadline.
    void saveAgain(QDeadlineTimer deadline);
    // Saves what is pending once more and names what still is not; when the application quits
    // and when the owner goes.
    void finish();

private:
    std::unique_ptr<ShortcutSavesPrivate> d;
};
