#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Tessera::Platform
{

// The form factor and style the application runs in. Each engine has its own settings; they start
// from the environment (TESSERA_IS_MOBILE, TESSERA_TABLET_MODE, TESSERA_HAS_TRANSIENT_TOUCH_INPUT:
// "1" or "true") and can be written from QML.
class Settings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool isMobile READ isMobile WRITE setIsMobile NOTIFY isMobileChanged)
    Q_PROPERTY(bool tabletMode READ tabletMode WRITE setTabletMode NOTIFY tabletModeChanged)
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput WRITE setHasTransientTouchInput NOTIFY hasTransientTouchInputChanged)
    // The framework's style (StyleSelector::style()); a write sets it for the whole process.
    Q_PROPERTY(QString style READ style WRITE setStyle RESET resetStyle NOTIFY styleChanged)
    // The application window's icon: an icon name or URL, empty when there is none.
    Q_PROPERTY(QString applicationWindowIcon READ applicationWindowIcon WRITE setApplicationWindowIcon NOTIFY applicationWindowIconChanged)

public:
    explicit Settings(QObject *parent = nullptr);
    ~Settings() override;

    bool isMobile() const;
    void setIsMobile(bool mobile);
    bool tabletMode() const;
    void setTabletMode(bool tabletMode);
    bool hasTransientTouchInput() const;
    void setHasTransientTouchInput(bool touch);
    QString style() const;
    void setStyle(const QString &style);
    void resetStyle();
    QString applicationWindowIcon() const;
    void setApplicationWindowIcon(const QString &icon);

Q_SIGNALS:
    void isMobileChanged();
    void tabletModeChanged();
    void hasTransientTouchInputChanged();
    void styleChanged();
    void applicationWindowIconChanged();

private:
    bool m_isMobile;
    bool m_tabletMode;
    bool m_hasTransientTouchInput;
    QString m_applicationWindowIcon;
};

}
