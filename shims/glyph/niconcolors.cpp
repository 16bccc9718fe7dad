/*
 * Holds the text colour used to tint symbolic icons, by default the application palette's window
 * text.
 */
#include "niconcolors.h"

#include <QGuiApplication>

NIconColors::NIconColors()
    : NIconColors(QGuiApplication::palette())
{
}

NIconColors::NIconColors(const QPalette &palette)
    : m_text(palette.color(QPalette::WindowText))
{
}

QColor NIconColors::text() const
{
    return m_text;
}

void NIconColors::setText(const QColor &color)
{
    m_text = color;
}
