/*
 * Keeps per-engine form-factor flags and the window icon, and passes the style through to the
 * process-wide StyleSelector. Each Settings adds itself to a static list when built and removes
 * itself when destroyed, so a style change through any instance signals styleChanged on every live
 * one. The three flags are read from the environment once, at construction; a later write changes
 * only that instance and signals only when the value differs.
 */
#include "settings.h"

#include <styleselector.h>

#include <QGuiApplication>
#include <QIcon>
#include <QList>

namespace Tessera::Platform
{

namespace
{
bool environmentFlag(const char *name)
{
    // Whitespace and case are ignored, so " TRUE " counts; unset or other text, such as "yes",
    // gives false.
    const QString value = qEnvironmentVariable(name).trimmed().toLower();
    return value == QLatin1String("1") || value == QLatin1String("true");
}

// Every engine's settings, so that a change of the process-wide style reaches them all.
QList<Settings *> &allSettings()
{
    static QList<Settings *> settings;
    return settings;
}
}

// The window icon's name is taken once here; an icon set on the application later is not followed.
Settings::Settings(QObject *parent)
    : QObject(parent)
    , m_isMobile(environmentFlag("TESSERA_IS_MOBILE"))
    , m_tabletMode(environmentFlag("TESSERA_TABLET_MODE"))
    , m_hasTransientTouchInput(environmentFlag("TESSERA_HAS_TRANSIENT_TOUCH_INPUT"))
    , m_applicationWindowIcon(QGuiApplication::windowIcon().name())
{
    allSettings().append(this);
}

Settings::~Settings()
{
    allSettings().removeOne(this);
}

bool Settings::isMobile() const
{
    return m_isMobile;
}

void Settings::setIsMobile(bool mobile)
{
    if (m_isMobile != mobile) {
        m_isMobile = mobile;
        Q_EMIT isMobileChanged();
    }
}

bool Settings::tabletMode() const
{
    return m_tabletMode;
}

void Settings::setTabletMode(bool tabletMode)
{
    if (m_tabletMode != tabletMode) {
        m_tabletMode = tabletMode;
        Q_EMIT tabletModeChanged();
    }
}

bool Settings::hasTransientTouchInput() const
{
    return m_hasTransientTouchInput;
}

void Settings::setHasTransientTouchInput(bool touch)
{
    if (m_hasTransientTouchInput != touch) {
        m_hasTransientTouchInput = touch;
        Q_EMIT hasTransientTouchInputChanged();
    }
}

QString Settings::style() const
{
    return StyleSelector::style();
}

void Settings::setStyle(const QString &style)
{
    if (StyleSelector::style() == style) {
        return;
    }
    StyleSelector::setStyle(style);
    // Every registered instance signals, since all of them read the same shared style.
    for (Settings *settings : std::as_const(allSettings())) {
        Q_EMIT settings->styleChanged();
    }
}

void Settings::resetStyle()
{
    const QString old = StyleSelector::style();
    // The style read back afterwards decides whether to signal, so nothing is emitted when
    // clearing leaves the resulting style unchanged.
    StyleSelector::setStyle(QString());
    if (StyleSelector::style() != old) {
        for (Settings *settings : std::as_const(allSettings())) {
            Q_EMIT settings->styleChanged();
        }
    }
}

QString Settings::applicationWindowIcon() const
{
    return m_applicationWindowIcon;
}

void Settings::setApplicationWindowIcon(const QString &icon)
{
    if (m_applicationWindowIcon != icon) {
        m_applicationWindowIcon = icon;
        Q_EMIT applicationWindowIconChanged();
    }
}

}
