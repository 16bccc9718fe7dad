#pragma once

#include <units.h>

// The Material platform's units: the framework's own.
class MaterialUnits : public Tessera::Platform::Units
{
    Q_OBJECT

public:
    explicit MaterialUnits(QObject *parent = nullptr);
};
