/*
 * Decides whether an action is allowed by reading the restriction entries of the configuration
 * that NSharedConfig::openConfig() returns.
 */
#include "nauthorized.h"
#include "nconfiggroup.h"

bool NAuthorized::authorizeAction(const QString &action)
{
    const NConfigGroup restrictions(NSharedConfig::openConfig(), QStringLiteral("Action Restrictions"));
    return restrictions.readEntry(QLatin1String("action/") + action, true);
}
