/*
 * Declares the fixed metrics that QML reads as constant properties. Units owns one IconSizes
 * object, created in its constructor and handed out by iconSizes(), so icon sizes are reached
 * through Units. None of the values can change, so no property has a notify signal.
 */
#pragma once

#include "tesserabase_export.h"

#include <QObject>

namespace Tessera::Platform
{

// Standard icon sizes, in pixels.
class TESSERABASE_EXPORT IconSizes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int small READ small CONSTANT FINAL)
    Q_PROPERTY(int smallMedium READ smallMedium CONSTANT FINAL)
    Q_PROPERTY(int medium READ medium CONSTANT FINAL)
    Q_PROPERTY(int large READ large CONSTANT FINAL)
    Q_PROPERTY(int huge READ huge CONSTANT FINAL)
    Q_PROPERTY(int sizeForLabels READ sizeForLabels CONSTANT FINAL)

public:
    explicit IconSizes(QObject *parent = nullptr);

    // Each returns a constant: 16, 22, 32, 48 and 64 from small to huge, and 20 for labels.
    int small() const;
    int smallMedium() const;
    int medium() const;
    int large() const;
    int huge() const;
    int sizeForLabels() const;
};

// The framework's metrics: spacings, durations and icon sizes. The values are fixed and
// pairwise distinct, so that layouts computed from them can be checked exactly.
class TESSERABASE_EXPORT Units : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gridUnit READ gridUnit CONSTANT FINAL)
    Q_PROPERTY(int smallSpacing READ smallSpacing CONSTANT FINAL)
    Q_PROPERTY(int mediumSpacing READ mediumSpacing CONSTANT FINAL)
    Q_PROPERTY(int largeSpacing READ largeSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius CONSTANT FINAL)
    Q_PROPERTY(int veryShortDuration READ veryShortDuration CONSTANT FINAL)
    Q_PROPERTY(int shortDuration READ shortDuration CONSTANT FINAL)
    Q_PROPERTY(int longDuration READ longDuration CONSTANT FINAL)
    Q_PROPERTY(int toolTipDelay READ toolTipDelay CONSTANT FINAL)
    Q_PROPERTY(Tessera::Platform::IconSizes *iconSizes READ iconSizes CONSTANT FINAL)

public:
    // Creates the IconSizes child with this object as its parent, so Qt deletes it with the Units
    // object.
    explicit Units(QObject *parent = nullptr);
    ~Units() override;

    // The grid unit is 18, and the three spacings are 4, 7 and 10.
    int gridUnit() const;
    int smallSpacing() const;
    int mediumSpacing() const;
    int largeSpacing() const;
    qreal cornerRadius() const;
    int veryShortDuration() const;
    // The very short, short and long durations are 50, 150 and 250, and the tooltip delay is 700.
    int shortDuration() const;
    int longDuration() const;
    int toolTipDelay() const;
    // Returns the same object for the whole life of the Units object. Units owns it, so callers
    // must not delete it.
    IconSizes *iconSizes() const;

private:
    IconSizes *m_iconSizes;
};

}
