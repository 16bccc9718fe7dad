/*
 * MaterialTheme copies the colours and fonts of a QML theme definition object into a
 * PlatformTheme. syncColors looks up each property by name through the definition's meta-object,
 * converts it, tones it down for the disabled or inactive state, and hands the whole set to the
 * theme as one batch. It runs again when the definition emits changed(), when the parent item's
 * enabled state changes, and on data, colour set or colour group events. When the theme's own
 * colours or fonts change, it raises the definition's sync signal with the item instead. m_syncing
 * keeps these paths from re-entering one another.
 */
#include "materialtheme.h"

#include <nicon.h>

#include <QMetaMethod>
#include <QQuickItem>
#include <QtQml/qqml.h>

#include <array>
#include <cctype>
#include <optional>

using namespace Tessera::Platform;

namespace
{

// Indexes the roles table in setRoleProperty; SetRoleCount sizes the tables, so new roles go
// before it.
enum SetRole { Text, Background, AlternateBackground, Hover, Focus, SetRoleCount };

// The definition's property of a per-set role for a colour set: the role name behind the set's
// prefix ("button" + "TextColor"), or the plain role name for sets without a prefix.
const QByteArray &setRoleProperty(int colorSet, SetRole role)
{
    // Order must match SetRole, since roles[r] is read by the enum's value.
    static const std::array<const char *, SetRoleCount> roles = {
        "textColor", "backgroundColor", "alternateBackgroundColor", "hoverColor", "focusColor",
    };
    // By colour set value; Window (1) reads the plain names, as every set above 6 does.
    static const std::array<const char *, 7> prefixes = {
        "view", "", "button", "selection", "tooltip", "complementary", "header",
    };
    // Built once, on the first call, as a local static. Example: set 2 ("button") with role Text
    // gives "buttonTextColor"; set 1 ("") with the same role gives "textColor".
    static const auto names = [] {
        std::array<std::array<QByteArray, SetRoleCount>, 7> names;
        for (std::size_t set = 0; set < prefixes.size(); ++set) {
            for (std::size_t r = 0; r < roles.size(); ++r) {
                QByteArray name(roles[r]);
                // An empty prefix keeps the role's lower-case first letter.
                if (*prefixes[set]) {
                    name[0] = char(std::toupper(uchar(name[0])));
                    name.prepend(prefixes[set]);
                }
                names[set][r] = name;
            }
        }
        return names;
    }();
    // Negative sets fall back to the Window names as well, so names is never indexed out of range.
    const int set = colorSet >= 0 && colorSet < int(prefixes.size()) ? colorSet : int(PlatformTheme::Window);
    return names[set][role];
}

// A value already of type T is returned directly. Anything else is converted on a copy, and a
// failed conversion gives nullopt, including the invalid QVariant of a missing property.
template<typename T>
std::optional<T> convertedValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<T>()) {
        return value.value<T>();
    }
    QVariant converted = value;
    if (converted.convert(QMetaType::fromType<T>())) {
        return converted.value<T>();
    }
    return std::nullopt;
}

}

// The definition's static type is unknown here, so changed() is found and connected by its
// signature, and only when it exists. The closing syncColors fills every colour at once.
MaterialTheme::MaterialTheme(QObject *parent, QObject *definition)
    : PlatformTheme(parent)
    , m_definition(definition)
{
    setSupportsIconColoring(true);
    if (definition) {
        const QMetaObject *metaObject = definition->metaObject();
        const int changed = metaObject->indexOfSignal("changed()");
        if (changed >= 0) {
            connect(definition, metaObject->method(changed), this, staticMetaObject.method(staticMetaObject.indexOfSlot("syncColors()")));
        }
    }
    // Only a QQuickItem parent has an enabled state that tintForState reads, so only such a parent
    // triggers a re-read.
    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::enabledChanged, this, &MaterialTheme::syncColors);
    }
    syncColors();
}

void MaterialTheme::syncColors()
{
    // Nothing is read once the definition is gone, since m_definition is guarded. A call that
    // arrives while a sync is under way returns at once.
    if (!m_definition || m_syncing) {
        return;
    }
    m_syncing = true;
    {
        // The changes below reach QML as one batch, when the tracker closes.
        PlatformThemeChangeTracker tracker(this);
        // Read once, so all five per-set roles come from the same colour set.
        const int set = colorSet();
        setTextColor(readColor(setRoleProperty(set, Text)));
        setBackgroundColor(readColor(setRoleProperty(set, Background)));
        setAlternateBackgroundColor(readColor(setRoleProperty(set, AlternateBackground)));
        setHoverColor(readColor(setRoleProperty(set, Hover)));
        setFocusColor(readColor(setRoleProperty(set, Focus)));
        // The remaining fifteen colours have a single name shared by every colour set.
        setDisabledTextColor(readColor(QByteArrayLiteral("disabledTextColor")));
        setHighlightColor(readColor(QByteArrayLiteral("highlightColor")));
        setHighlightedTextColor(readColor(QByteArrayLiteral("highlightedTextColor")));
        setActiveTextColor(readColor(QByteArrayLiteral("activeTextColor")));
        setActiveBackgroundColor(readColor(QByteArrayLiteral("activeBackgroundColor")));
        setLinkColor(readColor(QByteArrayLiteral("linkColor")));
        setLinkBackgroundColor(readColor(QByteArrayLiteral("linkBackgroundColor")));
        setVisitedLinkColor(readColor(QByteArrayLiteral("visitedLinkColor")));
        setVisitedLinkBackgroundColor(readColor(QByteArrayLiteral("visitedLinkBackgroundColor")));
        setNegativeTextColor(readColor(QByteArrayLiteral("negativeTextColor")));
        setNegativeBackgroundColor(readColor(QByteArrayLiteral("negativeBackgroundColor")));
        setNeutralTextColor(readColor(QByteArrayLiteral("neutralTextColor")));
        setNeutralBackgroundColor(readColor(QByteArrayLiteral("neutralBackgroundColor")));
        setPositiveTextColor(readColor(QByteArrayLiteral("positiveTextColor")));
        setPositiveBackgroundColor(readColor(QByteArrayLiteral("positiveBackgroundColor")));
        // A font that is missing or does not convert becomes a default QFont.
        setDefaultFont(readFont("defaultFont"));
        setSmallFont(readFont("smallFont"));
    }
    // Cleared only after the tracker has closed, so a syncColors call made while the batch is
    // handed on still finds the guard set.
    m_syncing = false;
}

QColor MaterialTheme::readColor(const QByteArray &property) const
{
    // Requires a non-null m_definition, which syncColors checks. A missing property gives an
    // invalid QColor, and tintForState passes it through unchanged.
    return tintForState(convertedValue<QColor>(m_definition->property(property.constData())).value_or(QColor()));
}

QFont MaterialTheme::readFont(const char *property) const
{
    return convertedValue<QFont>(m_definition->property(property)).value_or(QFont());
}

QColor MaterialTheme::tintForState(const QColor &color) const
{
    // A colour the definition lacks stays invalid: rebuilt from HSV it would turn opaque black.
    if (!color.isValid()) {
        return color;
    }
    // A disabled parent item counts as disabled even when the colour group does not say so.
    const auto item = qobject_cast<QQuickItem *>(parent());
    const bool disabled = (item && !item->isEnabled()) || colorGroup() == Disabled;
    if (!disabled && colorGroup() != Inactive) {
        return color;
    }
    // Saturation is halved for both states, and value drops by a fifth only when disabled.
    // Example: s 0.8 and v 1.0 become s 0.4 and v 0.8 when disabled, or s 0.4 and v 1.0 when
    // inactive. Alpha is kept.
    float h, s, v, a;
    color.getHsvF(&h, &s, &v, &a);
    return QColor::fromHsvF(h, s * 0.5f, disabled ? v * 0.8f : v, a);
}

// Changes of data, colour set or colour group read the definition again. Changes of the theme's
// own colours or fonts are reported to the definition. Base handling runs in every case.
bool MaterialTheme::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == PlatformThemeEvents::DataChangedEvent::type || type == PlatformThemeEvents::ColorSetChangedEvent::type
        || type == PlatformThemeEvents::ColorGroupChangedEvent::type) {
        syncColors();
    } else if (type == PlatformThemeEvents::ColorChangedEvent::type || type == PlatformThemeEvents::FontChangedEvent::type) {
        notifyDefinitionSync();
    }
    return PlatformTheme::event(event);
}

// Tells the definition that the colours or fonts of an item's own theme were changed.
void MaterialTheme::notifyDefinitionSync()
{
    auto item = qobject_cast<QQuickItem *>(parent());
    // Only the object attached to the item as its PlatformTheme reports. Passing false means no
    // attached object is created just for this check.
    if (!item || !m_definition || qmlAttachedPropertiesObject<PlatformTheme>(item, false) != this) {
        return;
    }
    // sync is a signal of the definition: invoking it emits it.
    QMetaObject::invokeMethod(m_definition, "sync", Qt::DirectConnection, Q_ARG(QQuickItem *, item));
}

// Starts from the theme's palette. A custom colour replaces the text colour unless it is invalid
// or fully transparent, the default argument.
QIcon MaterialTheme::themeIcon(const QString &name, const QColor &customColor)
{
    NIconColors colors(palette());
    if (customColor.isValid() && customColor != QColor(Qt::transparent)) {
        colors.setText(customColor);
    }
    return Noven::icon(name, colors);
}
