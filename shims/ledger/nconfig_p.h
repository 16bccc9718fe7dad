#pragma once

#include "inidocument.h"
#include "nconfig.h"

#include <QDeadlineTimer>
#include <QMap>

#include <chrono>
#include <memory>
#include <optional>

namespace Ledger
{
// How long a sync waits for another process's sync of the same file (a sync holds the lock for
// milliseconds); a later attempt made by the event loop waits SaveTiming::retryPatience.
constexpr std::chrono::milliseconds syncPatience{250};
}

class NConfigPrivate
{
public:
    // Held for as long as the configuration exists (NConfig::lifetime()).
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);

    // group -> key -> value; an empty optional marks a deleted entry.
    using Changes = QMap<QString, QMap<QString, std::optional<QVariant>>>;

    enum class Outcome {
        Written,
        // Another process is writing the file.
        Deferred,
        Failed,
    };

    // Takes the text as what the file holds.
    void load(const QByteArray &newText, bool warn);
    // Writes the pending changes, or nothing; warns once whenever they cannot be written for
    // another reason than before, and has the event loop try again. A later attempt makes no
    // folder: one that went meanwhile (a test's temporary folder) is not made again.
    bool sync(NConfig *q, QDeadlineTimer lockDeadline, bool later = false);

    QString filePath;
    NConfig::OpenFlags openFlags;
    // The file's text as last read or written here, and what it holds.
    QByteArray text;
    IniDocument stored;
    Changes pending;
    Changes volatileChanges;
    // Why the changes were not written when last tried; Written since they were.
    Outcome lastOutcome = Outcome::Written;
    QString lastReason;

    Outcome write(QDeadlineTimer lockDeadline, bool makeFolder, QString *reason, const std::function<bool()> &mayWrite = {});
};
