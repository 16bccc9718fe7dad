#include "units.h"

namespace Tessera::Platform
{

IconSizes::IconSizes(QObject *parent)
    : QObject(parent)
{
}

int IconSizes::small() const
{
    return 16;
}

int IconSizes::smallMedium() const
{
    return 22;
}

int IconSizes::medium() const
{
    return 32;
}

int IconSizes::large() const
{
    return 48;
}

int IconSizes::huge() const
{
    return 64;
}

int IconSizes::sizeForLabels() const
{
    return 20;
}

Units::Units(QObject *parent)
    : QObject(parent)
    , m_iconSizes(new IconSizes(this))
{
}

Units::~Units() = default;

// Chosen so that no value is a simple combination of others: large != 2 * small,
// medium != small + 2, and the grid unit differs from every spacing sum.
int Units::gridUnit() const
{
    return 18;
}

int Units::smallSpacing() const
{
    return 4;
}

int Units::mediumSpacing() const
{
    return 7;
}

int Units::largeSpacing() const
{
    return 10;
}

qreal Units::cornerRadius() const
{
    return 5;
}

int Units::veryShortDuration() const
{
    return 50;
}

int Units::shortDuration() const
{
    return 150;
}

int Units::longDuration() const
{
    return 250;
}

int Units::toolTipDelay() const
{
    return 700;
}

IconSizes *Units::iconSizes() const
{
    return m_iconSizes;
}

}
