/*
 * Colour helpers: a light or dark verdict from luma, a tint composited over a colour, and a blend
 * of two colours. Each one first converts its inputs to RGB and gives a fixed result for invalid
 * input.
 */
#include "colorutils.h"

#include <QtMath>

namespace Tessera::Platform
{

ColorUtils::ColorUtils(QObject *parent)
    : QObject(parent)
{
}

ColorUtils::Brightness ColorUtils::brightnessForColor(const QColor &color) const
{
    // An invalid colour counts as dark.
    if (!color.isValid()) {
        return Dark;
    }
    const QColor rgb = color.toRgb();
    // These are the Rec. 601 luma weights. Pure green gives 0.587, so it is Light, and pure red
    // gives 0.299, so it is Dark.
    const double luma = 0.299 * rgb.redF() + 0.587 * rgb.greenF() + 0.114 * rgb.blueF();
    return luma > 0.5 ? Light : Dark;
}

QColor ColorUtils::tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha) const
{
    if (!targetColor.isValid() || !tintColor.isValid()) {
        return {};
    }
    const QColor target = targetColor.toRgb();
    const QColor tint = tintColor.toRgb();
    // For example, a tint alpha of 0.5 with alpha 0.6 gives 0.3. An opaque target then keeps 0.7,
    // and the result alpha is 1.0.
    const double tintAlpha = tint.alphaF() * qBound(0.0, alpha, 1.0);
    const double targetAlpha = target.alphaF() * (1.0 - tintAlpha);
    // Source-over composition of the tint on the target.
    const double resultAlpha = tintAlpha + targetAlpha;
    // When both colours are fully transparent, this returns transparent black, which avoids a
    // division by zero in blend.
    if (qFuzzyIsNull(resultAlpha)) {
        return QColor::fromRgbF(0, 0, 0, 0);
    }
    const auto blend = [&](double tintComponent, double targetComponent) {
        // Each component is weighted by its effective alpha and then divided by the result alpha,
        // so the result is not premultiplied.
        return float((tintComponent * tintAlpha + targetComponent * targetAlpha) / resultAlpha);
    };
    return QColor::fromRgbF(blend(tint.redF(), target.redF()), blend(tint.greenF(), target.greenF()), blend(tint.blueF(), target.blueF()),
                            float(resultAlpha));
}

QColor ColorUtils::linearInterpolation(const QColor &one, const QColor &two, double balance) const
{
    if (!one.isValid() || !two.isValid()) {
        return {};
    }
    const QColor a = one.toRgb();
    const QColor b = two.toRgb();
    // Balance 0 gives one and balance 1 gives two. Alpha is interpolated in the same way as the
    // colour components.
    const double t = qBound(0.0, balance, 1.0);
    const auto mix = [t](double from, double to) {
        return float(from + (to - from) * t);
    };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}

}
