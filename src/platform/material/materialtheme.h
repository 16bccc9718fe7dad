#pragma once

#include <platformtheme.h>

#include <QPointer>

// The theme of an object under the Material style: the twenty colours and two fonts of the
// engine's theme definition for the theme's colour set, toned down while the object is disabled
// or inactive, read again whenever the definition, the item's enabled state, the colour set or
// the colour group change.
class MaterialTheme : public Tessera::Platform::PlatformTheme
{
    Q_OBJECT

public:
    MaterialTheme(QObject *parent, QObject *definition);

    QIcon themeIcon(const QString &name, const QColor &customColor = Qt::transparent) override;

public Q_SLOTS:
    void syncColors();

protected:
    bool event(QEvent *event) override;

private:
    QColor readColor(const QByteArray &property) const;
    QFont readFont(const char *property) const;
    QColor tintForState(const QColor &color) const;
    void notifyDefinitionSync();

    QPointer<QObject> m_definition;
    bool m_syncing = false;
};
