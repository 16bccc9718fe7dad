#include "settingshelper.h"

#include <QQuickStyle>

SettingsHelper::SettingsHelper(QObject *parent)
    : QObject(parent)
{
}

QString SettingsHelper::styleName() const
{
    return QQuickStyle::name();
}

bool SettingsHelper::matches(const QString &pattern, const QString &text) const
{
    // A null text would find no empty pattern.
    return pattern.isEmpty() || text.indexOf(pattern, 0, Qt::CaseInsensitive) != -1;
}
