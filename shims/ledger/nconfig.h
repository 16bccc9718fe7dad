#pragma once

#include "ledger_export.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class NConfigPrivate;

// A configuration file of groups of key/value entries, stored in the INI format of QSettings.
//
// Entries are kept in memory until sync(); the destructor syncs what is still pending.
// Values are text ("true"/"false" for booleans) or lists of text. Not a QObject, and
// meant for the GUI thread only: changes that a sync could not write are written again from
// the application's event loop, and once more when the application quits.
class LEDGER_EXPORT NConfig
{
public:
    enum OpenFlag {
        SimpleConfig = 0x0,
        IncludeGlobals = 0x1,
        CascadeConfig = 0x2,
        FullConfig = IncludeGlobals | CascadeConfig,
    };
    Q_DECLARE_FLAGS(OpenFlags, OpenFlag)

    enum WriteConfigFlag {
        // Written to disk by the next sync(); without it an entry lives in memory only.
        Persistent = 0x1,
        // Meant for the user's global settings; kept in the same file here.
        Global = 0x2,
        Normal = Persistent,
    };
    Q_DECLARE_FLAGS(WriteConfigFlags, WriteConfigFlag)

    // A relative fileName is placed in the writable folder of location; an empty one
    // names the application's own file ("<applicationName>rc"). An absolute one is used as is.
    explicit NConfig(const QString &fileName = {}, OpenFlags flags = FullConfig,
                     QStandardPaths::StandardLocation location = QStandardPaths::GenericConfigLocation);
    virtual ~NConfig();

    NConfig(const NConfig &) = delete;
    NConfig &operator=(const NConfig &) = delete;

    // Writes the pending persistent changes into the file as it is on disk then, and returns
    // once they are on disk. False, with a warning, when they could not be written now: another
    // process is writing the file (this one waits a quarter of a second at most), or the file
    // cannot be written. The file is then left as it was, and the changes stay pending: they are
    // written by a later sync, which the application's event loop makes by itself.
    bool sync();
    bool isDirty() const;

    enum class SyncResult {
        Written,
        // Another process is writing the file.
        Held,
        // The file cannot be written.
        Failed,
    };
    // Writes the pending changes now, waiting for the file's lock until the deadline, or writes
    // nothing. Unlike sync() it warns of nothing and leaves a later attempt to the caller: the
    // changes stay pending, and reason (when given) says why they were not written.
    SyncResult trySync(QDeadlineTimer lockDeadline, QString *reason = nullptr);
    // The same, writing only if mayWrite() still holds once the file's lock is held, just before
    // the file is replaced (a lock of the caller's own still stands, say); otherwise nothing is
    // written and the result is Held.
    SyncResult trySync(QDeadlineTimer lockDeadline, QString *reason, const std::function<bool()> &mayWrite);
    // Forgets unwritten changes, all of them or those of one entry: nothing of them is written.
    void discardChanges();
    void discardChange(const QString &group, const QString &key);

    // Reads the file again, whatever its size and time stamp say: what other processes wrote
    // since it was read becomes visible. Changes still pending here keep their place over what
    // the file holds.
    void reload();

    // Expires when this object goes: whoever keeps its address for later can tell whether it is
    // still there.
    std::weak_ptr<const void> lifetime() const;

    // The file's absolute path.
    QString name() const;
    OpenFlags openFlags() const;
    QStringList groupList() const;

protected:
    friend class NConfigGroup;

    // The storage seam used by NConfigGroup. Values are QString or QStringList; an invalid
    // QVariant means "no such entry".
    virtual QVariant entry(const QString &group, const QString &key) const;
    virtual void putEntry(const QString &group, const QString &key, const QVariant &value, WriteConfigFlags flags);
    virtual void removeEntry(const QString &group, const QString &key, WriteConfigFlags flags);
    virtual bool groupHasEntries(const QString &group) const;

private:
    friend class NConfigPrivate;
    friend class NSharedConfig;
    friend class PendingWrites;
    explicit NConfig(std::unique_ptr<NConfigPrivate> state);

    std::unique_ptr<NConfigPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(NConfig::OpenFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(NConfig::WriteConfigFlags)
