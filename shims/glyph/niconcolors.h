#pragma once

#include "glyph_export.h"

#include <QColor>
#include <QPalette>

// The colours recoloured icons are painted in.
class GLYPH_EXPORT NIconColors
{
public:
    NIconColors();
    // Takes the text colour from the palette's window text.
    explicit NIconColors(const QPalette &palette);

    QColor text() const;
    void setText(const QColor &color);

private:
    QColor m_text;
};
