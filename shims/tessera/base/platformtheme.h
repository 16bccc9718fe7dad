#pragma once

#include "tesserabase_export.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Tessera::Platform
{

class PlatformThemeData;
class PlatformThemePrivate;
class PlatformThemeChangeTracker;

// The theme of an object: its colours and fonts, attached in QML as Theme.
//
// A platform plug-in sets the theme's platform colours and fonts through the protected setters.
// QML writes (Theme.textColor: "red") are custom values of that one theme and win over the
// platform values. While `inherit` is true, a theme follows the colour set of the nearest theme
// up its visual parent chain (items, and popups through their parent item).
class TESSERABASE_EXPORT PlatformTheme : public QObject
{
    Q_OBJECT
    QML_ATTACHED(Tessera::Platform::PlatformTheme)

    Q_PROPERTY(ColorSet colorSet READ colorSet WRITE setColorSet NOTIFY colorSetChanged)
    Q_PROPERTY(ColorGroup colorGroup READ colorGroup WRITE setColorGroup NOTIFY colorGroupChanged)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged)

    Q_PROPERTY(QColor textColor READ textColor WRITE setCustomTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor WRITE setCustomDisabledTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setCustomHighlightedTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor activeTextColor READ activeTextColor WRITE setCustomActiveTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setCustomLinkColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor visitedLinkColor READ visitedLinkColor WRITE setCustomVisitedLinkColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor negativeTextColor READ negativeTextColor WRITE setCustomNegativeTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor neutralTextColor READ neutralTextColor WRITE setCustomNeutralTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor positiveTextColor READ positiveTextColor WRITE setCustomPositiveTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setCustomBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor WRITE setCustomAlternateBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setCustomHighlightColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor WRITE setCustomActiveBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor linkBackgroundColor READ linkBackgroundColor WRITE setCustomLinkBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(
        QColor visitedLinkBackgroundColor READ visitedLinkBackgroundColor WRITE setCustomVisitedLinkBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor negativeBackgroundColor READ negativeBackgroundColor WRITE setCustomNegativeBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor neutralBackgroundColor READ neutralBackgroundColor WRITE setCustomNeutralBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor positiveBackgroundColor READ positiveBackgroundColor WRITE setCustomPositiveBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setCustomHoverColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setCustomFocusColor NOTIFY colorsChanged)

    Q_PROPERTY(QFont defaultFont READ defaultFont WRITE setCustomDefaultFont NOTIFY defaultFontChanged)
    Q_PROPERTY(QFont smallFont READ smallFont WRITE setCustomSmallFont NOTIFY smallFontChanged)
    Q_PROPERTY(qreal frameContrast READ frameContrast CONSTANT)
    Q_PROPERTY(QPalette palette READ palette NOTIFY paletteChanged)
    Q_PROPERTY(bool supportsIconColoring READ supportsIconColoring NOTIFY supportsIconColoringChanged)

public:
    // A fixed underlying type: a set beyond the named ones (a newer framework's) stays a defined value.
    enum ColorSet : int {
        View = 0,
        Window = 1,
        Button = 2,
        Selection = 3,
        Tooltip = 4,
        Complementary = 5,
        Header = 6,
    };
    Q_ENUM(ColorSet)

    enum ColorGroup {
        Active = QPalette::Active,
        Disabled = QPalette::Disabled,
        Inactive = QPalette::Inactive,
        Normal = QPalette::Normal,
    };
    Q_ENUM(ColorGroup)

    explicit PlatformTheme(QObject *parent = nullptr);
    ~PlatformTheme() override;

    // The effective colour set: the inherited one while `inherit` is true and a parent theme exists.
    ColorSet colorSet() const;
    void setColorSet(ColorSet colorSet);
    ColorGroup colorGroup() const;
    void setColorGroup(ColorGroup colorGroup);
    bool inherit() const;
    void setInherit(bool inherit);

    QColor textColor() const;
    QColor disabledTextColor() const;
    QColor highlightedTextColor() const;
    QColor activeTextColor() const;
    QColor linkColor() const;
    QColor visitedLinkColor() const;
    QColor negativeTextColor() const;
    QColor neutralTextColor() const;
    QColor positiveTextColor() const;
    QColor backgroundColor() const;
    QColor alternateBackgroundColor() const;
    QColor highlightColor() const;
    QColor activeBackgroundColor() const;
    QColor linkBackgroundColor() const;
    QColor visitedLinkBackgroundColor() const;
    QColor negativeBackgroundColor() const;
    QColor neutralBackgroundColor() const;
    QColor positiveBackgroundColor() const;
    QColor hoverColor() const;
    QColor focusColor() const;
    QFont defaultFont() const;
    QFont smallFont() const;
    qreal frameContrast() const;

    // Custom values, as written from QML. An invalid colour removes the custom colour.
    void setCustomTextColor(const QColor &color);
    void setCustomDisabledTextColor(const QColor &color);
    void setCustomHighlightedTextColor(const QColor &color);
    void setCustomActiveTextColor(const QColor &color);
    void setCustomLinkColor(const QColor &color);
    void setCustomVisitedLinkColor(const QColor &color);
    void setCustomNegativeTextColor(const QColor &color);
    void setCustomNeutralTextColor(const QColor &color);
    void setCustomPositiveTextColor(const QColor &color);
    void setCustomBackgroundColor(const QColor &color);
    void setCustomAlternateBackgroundColor(const QColor &color);
    void setCustomHighlightColor(const QColor &color);
    void setCustomActiveBackgroundColor(const QColor &color);
    void setCustomLinkBackgroundColor(const QColor &color);
    void setCustomVisitedLinkBackgroundColor(const QColor &color);
    void setCustomNegativeBackgroundColor(const QColor &color);
    void setCustomNeutralBackgroundColor(const QColor &color);
    void setCustomPositiveBackgroundColor(const QColor &color);
    void setCustomHoverColor(const QColor &color);
    void setCustomFocusColor(const QColor &color);
    void setCustomDefaultFont(const QFont &font);
    void setCustomSmallFont(const QFont &font);

    // The theme's colours as a palette, in every group, for icon colouring and controls.
    QPalette palette() const;

    bool supportsIconColoring() const;

    // The icon called name, coloured with customColor when the platform supports it
    // (a transparent or invalid colour: the palette's colours).
    virtual QIcon themeIcon(const QString &name, const QColor &customColor = Qt::transparent);

    // The attached Theme: the active platform plug-in's theme for object, else the basic theme.
    static PlatformTheme *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void colorSetChanged(Tessera::Platform::PlatformTheme::ColorSet colorSet);
    void colorGroupChanged(Tessera::Platform::PlatformTheme::ColorGroup colorGroup);
    void inheritChanged(bool inherit);
    void colorsChanged();
    void defaultFontChanged(const QFont &font);
    void smallFontChanged(const QFont &font);
    void paletteChanged(const QPalette &palette);
    void supportsIconColoringChanged(bool supported);

protected:
    // Platform values, for the platform plug-in's theme.
    void setTextColor(const QColor &color);
    void setDisabledTextColor(const QColor &color);
    void setHighlightedTextColor(const QColor &color);
    void setActiveTextColor(const QColor &color);
    void setLinkColor(const QColor &color);
    void setVisitedLinkColor(const QColor &color);
    void setNegativeTextColor(const QColor &color);
    void setNeutralTextColor(const QColor &color);
    void setPositiveTextColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setAlternateBackgroundColor(const QColor &color);
    void setHighlightColor(const QColor &color);
    void setActiveBackgroundColor(const QColor &color);
    void setLinkBackgroundColor(const QColor &color);
    void setVisitedLinkBackgroundColor(const QColor &color);
    void setNegativeBackgroundColor(const QColor &color);
    void setNeutralBackgroundColor(const QColor &color);
    void setPositiveBackgroundColor(const QColor &color);
    void setHoverColor(const QColor &color);
    void setFocusColor(const QColor &color);
    void setDefaultFont(const QFont &font);
    void setSmallFont(const QFont &font);
    void setSupportsIconColoring(bool supported);

    // Handles the property-changed events of PlatformThemeEvents; subclasses call it last.
    bool event(QEvent *event) override;

private:
    friend class PlatformThemePrivate;
    friend class PlatformThemeChangeTracker;
    std::unique_ptr<PlatformThemePrivate> d;
};

// The colour set that a theme shares with the themes that inherit from it. Events of type
// PlatformThemeEvents::DataChangedEvent tell a theme that it now reads another one.
class TESSERABASE_EXPORT PlatformThemeData
{
public:
    PlatformTheme::ColorSet colorSet = PlatformTheme::Window;
    // The theme whose own colour set this is.
    PlatformTheme *owner = nullptr;
};

namespace PlatformThemeEvents
{

// Sent synchronously to a theme when one of its properties changes: the shared data, the
// colour set and the colour group whenever they change (inheritance included), a colour or a
// font when it is written through the framework (a custom value, for example from QML).
template<typename T>
class PropertyChangedEvent : public QEvent
{
public:
    PropertyChangedEvent(PlatformTheme *theme, const T &previous, const T &current)
        : QEvent(PropertyChangedEvent<T>::type)
        , sender(theme)
        , oldValue(previous)
        , newValue(current)
    {
    }

    PlatformTheme *sender;
    T oldValue;
    T newValue;

    static QEvent::Type type;
};

using DataChangedEvent = PropertyChangedEvent<PlatformThemeData *>;
using ColorSetChangedEvent = PropertyChangedEvent<PlatformTheme::ColorSet>;
using ColorGroupChangedEvent = PropertyChangedEvent<PlatformTheme::ColorGroup>;
using ColorChangedEvent = PropertyChangedEvent<QColor>;
using FontChangedEvent = PropertyChangedEvent<QFont>;

template<>
TESSERABASE_EXPORT QEvent::Type DataChangedEvent::type;
template<>
TESSERABASE_EXPORT QEvent::Type ColorSetChangedEvent::type;
template<>
TESSERABASE_EXPORT QEvent::Type ColorGroupChangedEvent::type;
template<>
TESSERABASE_EXPORT QEvent::Type ColorChangedEvent::type;
template<>
TESSERABASE_EXPORT QEvent::Type FontChangedEvent::type;

}

// Batches a theme's change signals: while at least one tracker is open on a theme, its
// signals are held back and sent once, when the last tracker closes.
class TESSERABASE_EXPORT PlatformThemeChangeTracker
{
public:
    enum class PropertyChange : quint8 {
        None = 0,
        ColorSet = 1 << 0,
        Palette = 1 << 1,
        Font = 1 << 2,
        Data = 1 << 3,
        ColorGroup = 1 << 4,
        All = ColorSet | Palette | Font | Data | ColorGroup,
    };
    Q_DECLARE_FLAGS(PropertyChanges, PropertyChange)

    explicit PlatformThemeChangeTracker(PlatformTheme *theme, PropertyChanges changes = PropertyChange::None);
    ~PlatformThemeChangeTracker();

    // Adds changes to be reported when the last tracker closes.
    void markDirty(PropertyChanges changes);

private:
    Q_DISABLE_COPY(PlatformThemeChangeTracker)
    QPointer<PlatformTheme> m_theme;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PlatformThemeChangeTracker::PropertyChanges)

}
