#pragma once

#include "ledger_export.h"

#include <QString>

namespace NAuthorized
{
// True unless the application's configuration restricts the action: group
// "Action Restrictions", key "action/<name>" set to false.
LEDGER_EXPORT bool authorizeAction(const QString &action);
}
