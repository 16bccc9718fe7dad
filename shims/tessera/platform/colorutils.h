#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tessera::Platform
{

// Colour arithmetic for styles. Every function gives an invalid colour when one of its colours
// is invalid.
class ColorUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Brightness {
        Dark,
        Light,
    };
    Q_ENUM(Brightness)

    explicit ColorUtils(QObject *parent = nullptr);

    // Light when the colour's perceived luminance is above one half; Dark otherwise, also for
    // an invalid colour.
    Q_INVOKABLE Tessera::Platform::ColorUtils::Brightness brightnessForColor(const QColor &color) const;
    // tintColor laid over targetColor at the opacity alpha (0 to 1) times the tint's own alpha.
    Q_INVOKABLE QColor tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha) const;
    // The colour balance (0 to 1) of the way from one to two, alpha included.
    Q_INVOKABLE QColor linearInterpolation(const QColor &one, const QColor &two, double balance) const;
};

}
