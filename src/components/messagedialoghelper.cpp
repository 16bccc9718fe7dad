/*
 * Reads and stores the answers to dialogs with a "do not show again" box, as entries in a group of
 * a configuration. Each method opens the group through openGroup(), which takes m_config when it
 * is set and the default shared configuration otherwise. Two-action dialogs store the chosen
 * answer, and a later read reports it together with "show": false. Continue dialogs store false,
 * which makes shouldBeShownContinue() return false. Writes go through save(), which rejects an
 * empty name and syncs right away.
 */
#include "messagedialoghelper.h"

#include <nconfiggroup.h>
#include <nsharedconfig.h>

#include <QStandardPaths>

namespace
{
const QString resultKey = QStringLiteral("result");
const QString showKey = QStringLiteral("show");
}

MessageDialogHelper::MessageDialogHelper(QObject *parent)
    : QObject(parent)
{
}

NConfig *MessageDialogHelper::config() const
{
    return m_config;
}

void MessageDialogHelper::setConfig(NConfig *config)
{
    // Setting the same pointer again emits no configChanged.
    if (m_config == config) {
        return;
    }
    m_config = config;
    Q_EMIT configChanged();
}

// The group lives for one call; a group of the default configuration keeps that alive with it.
static NConfigGroup openGroup(NConfig *config, const QString &groupName)
{
    if (config) {
        return NConfigGroup(config, groupName);
    }
    // The default configuration is opened by an empty name in the generic config location, with
    // NConfig::FullConfig.
    return NConfigGroup(NSharedConfig::openConfig(QString(), NConfig::FullConfig, QStandardPaths::GenericConfigLocation), groupName);
}

QJsonObject MessageDialogHelper::shouldBeShownTwoActions(const QString &dontShowAgainName, const QString &configGroupName)
{
    if (dontShowAgainName.isEmpty()) {
        return {{showKey, true}};
    }
    const NConfigGroup group = openGroup(m_config, configGroupName);
    // The entry is read as text and lowercased, so "Yes", "TRUE" and "no" all match. A missing
    // entry reads as the empty default, and so does any other text; both fall through to the last
    // return and the dialog is shown with no result.
    const QString answer = group.readEntry(dontShowAgainName, QString()).toLower();
    if (answer == QLatin1String("yes") || answer == QLatin1String("true")) {
        return {{resultKey, true}, {showKey, false}};
    }
    if (answer == QLatin1String("no") || answer == QLatin1String("false")) {
        return {{resultKey, false}, {showKey, false}};
    }
    return {{showKey, true}};
}

bool MessageDialogHelper::shouldBeShownContinue(const QString &dontShowAgainName, const QString &configGroupName)
{
    if (dontShowAgainName.isEmpty()) {
        return true;
    }
    const NConfigGroup group = openGroup(m_config, configGroupName);
    // A missing entry reads as true, so the dialog shows until saveDontShowAgainContinue() has
    // written false.
    return group.readEntry(dontShowAgainName, true);
}

void MessageDialogHelper::saveDontShowAgainTwoActions(const QString &dontShowAgainName, const QString &configGroupName, bool result)
{
    // The stored value is the user's answer; shouldBeShownTwoActions() later returns it as
    // "result".
    save(dontShowAgainName, configGroupName, result);
}

void MessageDialogHelper::saveDontShowAgainContinue(const QString &dontShowAgainName, const QString &configGroupName)
{
    save(dontShowAgainName, configGroupName, false);
}

void MessageDialogHelper::save(const QString &dontShowAgainName, const QString &configGroupName, bool value)
{
    if (dontShowAgainName.isEmpty()) {
        qWarning("MessageDialogHelper: a dialog answer needs a name to be stored; nothing was written.");
        return;
    }

    NConfig::WriteConfigFlags flags = NConfig::Persistent;
    // A name such as ":askBeforeQuit" is written with the Global flag added; the name is stored
    // with its colon.
    if (dontShowAgainName.startsWith(u':')) {
        flags |= NConfig::Global;
    }

    NConfigGroup group = openGroup(m_config, configGroupName);
    group.writeEntry(dontShowAgainName, value, flags);
    // An answer the configuration cannot write now (another instance of the application is
    // writing the file, the disk is full) stays pending there, and is written later.
    group.sync();
}
