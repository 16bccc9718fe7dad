#pragma once

#include "nsharedconfig.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

// The configurations whose changes a sync could not write: tried again from the event loop
// (every second while another process is writing a file, less often while a file cannot be
// written at all), and once more when the application quits, waiting no longer than a sync
// does. A shared configuration whose last reference went while its changes were pending is
// kept here until they are written.
//
// There is one, on the application's thread, made when first needed; without an application
// (or on another thread) changes that could not be written wait for the next sync.
class PendingWrites : public QObject
{
public:
    enum class Kind {
        Deferred,
        Failed,
    };

    // Has the event loop try the configuration's sync again.
    static void schedule(NConfig *config, Kind kind);
    // The configuration goes: no more attempts.
    static void forget(NConfig *config);
    // Keeps a shared configuration until its changes are written; false when nothing can
    // (no application, or it is quitting).
    static bool keep(NSharedConfig *config);

    ~PendingWrites() override;

private:
    struct Entry {
        QElapsedTimer since;
        qint64 waitMs = 0;
        int failures = 0;
    };

    static PendingWrites *instance();
    void tryAgain();
    void flush();
    void arm();

    QHash<NConfig *, Entry> m_configs;
    QList<NSharedConfig::Ptr> m_kept;
    QTimer m_timer;
    bool m_flushedAtQuit = false;
    bool m_scheduledSinceQuit = false;
};
