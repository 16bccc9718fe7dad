#include "pendingwrites.h"
#include "ledger_debug.h"
#include "nconfig_p.h"

#include <filelock.h>

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace
{

PendingWrites *s_instance = nullptr;
bool s_quitting = false;

void quitting()
{
    s_quitting = true;
    delete std::exchange(s_instance, nullptr);
}
}

PendingWrites *PendingWrites::instance()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (s_quitting || !application || QThread::currentThread() != application->thread())
        return nullptr;
    if (!s_instance) {
        s_instance = new PendingWrites;
        s_instance->m_timer.setSingleShot(true);
        connect(&s_instance->m_timer, &QTimer::timeout, s_instance, &PendingWrites::tryAgain);
        connect(application, &QCoreApplication::aboutToQuit, s_instance, [] {
            s_instance->flush();
            s_instance->m_flushedAtQuit = true;
        });
        qAddPostRoutine(quitting);
    }
    return s_instance;
}

void PendingWrites::schedule(NConfig *config, Kind kind)
{
    PendingWrites *self = instance();
    if (!self)
        return;
    self->m_scheduledSinceQuit = self->m_flushedAtQuit;
    Entry &entry = self->m_configs[config];
    entry.failures = kind == Kind::Failed ? entry.failures + 1 : 0;
    // While another process writes a file, its lock comes free within milliseconds: every second.
    // A file that cannot be written at all is tried less and less often, up to every four seconds.
    entry.waitMs = Vantile::SaveTiming::current().retryAfter(kind == Kind::Deferred, entry.failures).count();
    entry.since.start();
    self->arm();
}

void PendingWrites::forget(NConfig *config)
{
    if (s_instance)
        s_instance->m_configs.remove(config);
}

bool PendingWrites::keep(NSharedConfig *config)
{
    PendingWrites *self = instance();
    if (!self)
        return false;
    self->m_kept.append(NSharedConfig::Ptr(config));
    return true;
}

void PendingWrites::arm()
{
    qint64 next = -1;
    for (const Entry &entry : std::as_const(m_configs)) {
        const qint64 left = qMax<qint64>(0, entry.waitMs - entry.since.elapsed());
        next = next < 0 ? left : qMin(next, left);
    }
    if (next < 0)
        m_timer.stop();
    else
        m_timer.start(int(next));
}

void PendingWrites::tryAgain()
{
    const QList<NConfig *> configs = m_configs.keys();
    for (NConfig *config : configs) {
        const auto entry = m_configs.constFind(config);
        if (entry == m_configs.cend() || !entry->since.hasExpired(entry->waitMs))
            continue;
        // A later attempt that fails schedules the next one itself.
        if (config->d->sync(config, QDeadlineTimer(Vantile::SaveTiming::retryPatience), true))
            m_configs.remove(config);
    }
    arm();
    // Kept configurations whose changes are written go; going, they may forget themselves here.
    QList<NSharedConfig::Ptr> written;
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        if ((*it)->isDirty()) {
            ++it;
        } else {
            written.append(*it);
            it = m_kept.erase(it);
        }
    }
}

void PendingWrites::flush()
{
    // All of them together wait no longer than one sync does.
    const QDeadlineTimer deadline(Ledger::syncPatience);
    const QList<NConfig *> configs = m_configs.keys();
    for (NConfig *config : configs) {
        if (m_configs.contains(config) && config->d->sync(config, deadline, true))
            m_configs.remove(config);
    }
}

PendingWrites::~PendingWrites()
{
    // Once when the application quits, and for what came since (a configuration written by an
    // object going with the application).
    if (!m_flushedAtQuit || m_scheduledSinceQuit)
        flush();
    m_timer.stop();
    // What could not be written by now never will be.
    for (const NSharedConfig::Ptr &config : std::as_const(m_kept)) {
        if (!config->isDirty())
            continue;
        qCWarning(LEDGER) << "Changes to the configuration file" << config->name() << "are lost: they could not be written";
        config->d->pending.clear();
    }
    m_configs.clear();
    m_kept.clear();
}
