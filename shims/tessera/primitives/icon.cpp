#include "icon.h"

#include <units.h>

#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace
{

struct ImageKey {
    QString source;
    QSize size;
    QRgb color;
    bool mask;

    bool operator==(const ImageKey &other) const
    {
        return source == other.source && size == other.size && color == other.color && mask == other.mask;
    }
};

size_t qHash(const ImageKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.source, key.size.width(), key.size.height(), key.color, key.mask);
}

bool isName(const QString &text)
{
    return !text.isEmpty() && !text.contains(u':') && !text.contains(u'/');
}

QImage loadImage(const QString &source, const QSize &size)
{
    if (isName(source)) {
        const QIcon icon = QIcon::fromTheme(source);
        return icon.isNull() ? QImage() : icon.pixmap(size, 1.0).toImage();
    }
    const QString path = QQmlFile::urlToLocalFileOrQrc(QUrl(source));
    if (path.isEmpty()) {
        return {};
    }
    QImageReader reader(path);
    const QSize natural = reader.size();
    if (natural.isValid()) {
        reader.setScaledSize(natural.scaled(size, Qt::KeepAspectRatio));
    }
    return reader.read();
}

// The colour most of the icon's visible pixels have: the ink of a symbolic icon, the ground
// of a coloured one.
QRgb mainColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    QRgb main = 0;
    int mainCount = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Edge pixels carry too little colour to count.
            if (qAlpha(line[x]) < 128) {
                continue;
            }
            const int count = ++counts[line[x] & RGB_MASK];
            if (count > mainCount) {
                mainCount = count;
                main = line[x] & RGB_MASK;
            }
        }
    }
    return main;
}

// A mask is drawn entirely in the colour. Any other icon is drawn in shades of the colour
// that keep each pixel's lightness relative to the icon's main colour: the main colour becomes
// the colour, white stays white and black stays black. A symbolic icon thus takes the colour,
// and a mark drawn in a second colour on a coloured ground stays readable.
QImage tinted(QImage image, const QColor &color, bool mask)
{
    if (mask) {
        image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
        return image;
    }
    image = std::move(image).convertToFormat(QImage::Format_ARGB32);
    const QRgb tint = color.rgb();
    const int mainLightness = qGray(mainColour(image));
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int lightness = qGray(line[x]);
            const auto shade = [&](int channel) {
                if (lightness == mainLightness) {
                    return channel;
                }
                if (lightness < mainLightness) {
                    return channel * lightness / mainLightness;
                }
                return channel + (255 - channel) * (lightness - mainLightness) / (255 - mainLightness);
            };
            line[x] = qRgba(shade(qRed(tint)), shade(qGreen(tint)), shade(qBlue(tint)), qAlpha(line[x]));
        }
    }
    return image;
}

// One image per source, pixel size and tint, for every icon of the process (GUI thread only).
QImage sharedImage(const QString &source, const QSize &size, const QColor &tint, bool mask)
{
    static QHash<ImageKey, QImage> images;
    const ImageKey key{source, size, tint.isValid() ? tint.rgba() : 0, mask};
    auto it = images.constFind(key);
    if (it != images.constEnd()) {
        return *it;
    }
    QImage image = loadImage(source, size);
    if (!image.isNull() && qAlpha(key.color) > 0) {
        image = tinted(std::move(image), tint, mask);
    }
    // Icons are few and small; a process that goes through very many sizes starts over.
    if (images.size() >= 1024) {
        images.clear();
    }
    images.insert(key, image);
    return image;
}

// The implicit size of every icon: the medium icon size of the engine's units.
int mediumIconSize(QQmlEngine *engine)
{
    static QPointer<QQmlEngine> lastEngine;
    static int lastSize = 0;
    if (!engine) {
        return Tessera::Platform::Units().iconSizes()->medium();
    }
    if (engine != lastEngine) {
        const int unitsType = qmlTypeId("org.noven.tessera.platform", 1, 0, "Units");
        auto units = unitsType >= 0 ? engine->singletonInstance<Tessera::Platform::Units *>(unitsType) : nullptr;
        if (!units) {
            // The units module is not loaded yet: the framework's default units, asked again later.
            return Tessera::Platform::Units().iconSizes()->medium();
        }
        lastSize = units->iconSizes()->medium();
        lastEngine = engine;
    }
    return lastSize;
}

}

Icon::Icon(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void Icon::classBegin()
{
    QQuickItem::classBegin();
    // Before any binding of the document that creates the icon, which may set its own size.
    const int size = mediumIconSize(qmlEngine(this));
    setImplicitSize(size, size);
}

void Icon::componentComplete()
{
    QQuickItem::componentComplete();
    invalidate();
}

QVariant Icon::source() const
{
    return m_source;
}

void Icon::setSource(const QVariant &source)
{
    if (source == m_source && source.metaType() == m_source.metaType()) {
        return;
    }
    m_source = source;
    QString text;
    if (source.isValid() && !source.isNull()) {
        text = source.metaType() == QMetaType::fromType<QUrl>() ? source.toUrl().toString() : source.toString();
    }
    if (!text.isEmpty() && !isName(text)) {
        // A relative URL is relative to the document that gives it.
        if (const QQmlContext *context = qmlContext(this)) {
            text = context->resolvedUrl(QUrl(text)).toString();
        }
    }
    const bool changed = text != m_sourceText;
    m_sourceText = text;
    Q_EMIT sourceChanged();
    if (changed) {
        invalidate();
    }
}

QColor Icon::color() const
{
    return m_color;
}

void Icon::setColor(const QColor &color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    Q_EMIT colorChanged();
    invalidate();
}

bool Icon::isMask() const
{
    return m_isMask;
}

void Icon::setIsMask(bool isMask)
{
    if (isMask == m_isMask) {
        return;
    }
    m_isMask = isMask;
    Q_EMIT isMaskChanged();
    invalidate();
}

bool Icon::isValid() const
{
    if (m_dirty) {
        resolve();
    }
    return m_valid;
}

void Icon::invalidate()
{
    if (!isComponentComplete()) {
        return;
    }
    if (m_sourceText.isEmpty() && m_image.isNull()) {
        // Nothing shown before, nothing to show now: most rows carry an icon that is never set.
        m_dirty = false;
        return;
    }
    m_dirty = true;
    if (window()) {
        polish();
    } else if (m_reportedValid) {
        // Looked up again when shown or read; those reading `valid` learn now that it may change.
        reportValid();
    }
}

void Icon::resolve() const
{
    m_dirty = false;
    const qint64 previous = m_image.cacheKey();
    if (m_sourceText.isEmpty()) {
        m_image = QImage();
    } else {
        const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
        QSize pixels = size().toSize();
        if (pixels.isEmpty()) {
            pixels = QSize(qRound(implicitWidth()), qRound(implicitHeight()));
        }
        pixels = pixels.expandedTo(QSize(1, 1)) * ratio;
        const QColor tint = m_color.alpha() > 0 || m_isMask ? m_color : QColor(Qt::transparent);
        m_image = sharedImage(m_sourceText, pixels, tint, m_isMask);
    }
    m_valid = !m_image.isNull();
    if (m_image.cacheKey() != previous) {
        m_textureDirty = true;
    }
}

void Icon::reportValid()
{
    if (m_dirty) {
        resolve();
    }
    if (m_valid != m_reportedValid) {
        m_reportedValid = m_valid;
        Q_EMIT validChanged();
    }
}

void Icon::updatePolish()
{
    reportValid();
    if (m_textureDirty) {
        update();
    }
}

QSGNode *Icon::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        m_textureDirty = true;
    }
    if (m_textureDirty) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_textureDirty = false;
    }
    // Fitted into the item, keeping its aspect, centred.
    const QSizeF imageSize = QSizeF(m_image.size()) / m_image.devicePixelRatio();
    const QSizeF fitted = imageSize.scaled(size(), Qt::KeepAspectRatio);
    node->setRect(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

void Icon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        invalidate();
        update();
    }
}

void Icon::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if ((change == ItemSceneChange && value.window) || change == ItemDevicePixelRatioHasChanged) {
        invalidate();
    }
}
