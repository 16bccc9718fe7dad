/*
 * Builds theme icons, painting those whose name ends in "-symbolic" in one colour. Noven::icon
 * returns plain theme icons for other names, and wraps symbolic ones in a TintedIconEngine. That
 * engine loads the theme icon once, and for each pixmap asked for it fills the opaque pixels with
 * the stored colour while keeping their alpha. Painting and pixmap both go through scaledPixmap,
 * while the size queries and the null check defer to the wrapped icon. clone rebuilds the engine
 * from name and colour, so the theme icon is loaded again.
 */
#include "nicon.h"

#include <QIconEngine>
#include <QPainter>

namespace
{
class TintedIconEngine : public QIconEngine
{
public:
    TintedIconEngine(const QString &name, const QColor &color)
        : m_name(name)
        , m_color(color)
        , m_icon(QIcon::fromTheme(name))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Asks for pixels at the device's pixel ratio so the tint is applied at full resolution; a
        // painter with no device falls back to 1.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap = m_icon.pixmap(size, scale, mode, state);
        // An invalid colour leaves the theme's own colours, and a missing icon gives its null
        // pixmap unchanged.
        if (pixmap.isNull() || !m_color.isValid())
            return pixmap;
        QPainter painter(&pixmap);
        // SourceIn multiplies the fill by the pixmap's alpha, so the colour takes the icon's shape
        // and soft edges.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), m_color);
        return pixmap;
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(mode, state);
    }

    QString iconName() override
    {
        return m_name;
    }

    bool isNull() override
    {
        return m_icon.isNull();
    }

    QString key() const override
    {
        return QStringLiteral("NTintedIconEngine");
    }

    QIconEngine *clone() const override
    {
        return new TintedIconEngine(m_name, m_color);
    }

private:
    QString m_name;
    QColor m_color;
    QIcon m_icon;
};
}

QIcon Noven::icon(const QString &name, const NIconColors &colors, NIconLoader *loader)
{
    Q_UNUSED(loader)
    if (!name.endsWith(QLatin1String("-symbolic")))
        return QIcon::fromTheme(name);
    return QIcon(new TintedIconEngine(name, colors.text()));
}
