/*
 * Implements the theme attached to QML objects, which finds its parent theme by walking up the
 * visual chain of items, popups and windows to the nearest object with an attached theme. While
 * inherit is set, a theme shares its parent's PlatformThemeData and colour set. Colours and fonts
 * come in two layers: platform values, with colours shared copy-on-write between themes, and
 * custom values per theme that override them. Changes are sent to the theme as events, which
 * event() turns into pending flags; the flags are emitted as signals at once, or when the last
 * PlatformThemeChangeTracker on the theme ends. Parent lookups are redone when a watched object on
 * the chain moves, and BasicTheme fills the platform colours from fixed tables when no plug-in
 * supplies a theme.
 */
#include "platformtheme.h"

#include "platformpluginfactory.h"

#include <QGuiApplication>
#include <QHash>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVarLengthArray>
#include <QtQml/qqml.h>

#include <array>
#include <map>
#include <optional>

namespace Tessera::Platform
{

namespace PlatformThemeEvents
{
// Each event class gets its own type number, registered once during static initialisation; event()
// and BasicTheme::event() compare against these numbers.
template<>
QEvent::Type DataChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type ColorSetChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type ColorGroupChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type ColorChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
QEvent::Type FontChangedEvent::type = QEvent::Type(QEvent::registerEventType());
}

using Change = PlatformThemeChangeTracker::PropertyChange;

namespace
{

// Indexes into Colors; ColorRoleCount is the array size and must stay last.
enum ColorRole {
    TextColor,
    DisabledTextColor,
    HighlightedTextColor,
    ActiveTextColor,
    LinkColor,
    VisitedLinkColor,
    NegativeTextColor,
    NeutralTextColor,
    PositiveTextColor,
    BackgroundColor,
    AlternateBackgroundColor,
    HighlightColor,
    ActiveBackgroundColor,
    LinkBackgroundColor,
    VisitedLinkBackgroundColor,
    NegativeBackgroundColor,
    NeutralBackgroundColor,
    PositiveBackgroundColor,
    HoverColor,
    FocusColor,
    ColorRoleCount,
};

// The objects whose attached theme is known, so that a theme can find the nearest one above it
// even while the QML engine is still creating it.
QHash<const QObject *, PlatformTheme *> &attachedThemes()
{
    // Filled by qmlAttachedProperties() and cleared of a theme by its destructor.
    // updateParentTheme() looks for parents only here, so a theme created by other means is never
    // another theme's parent.
    static QHash<const QObject *, PlatformTheme *> themes;
    return themes;
}

// Every theme by the object it serves, attached or not.
QMultiHash<const QObject *, PlatformTheme *> &allThemes()
{
    // Kept up to date by setAttachee(). adoptDescendants() uses it to reach the themes of objects
    // below a new attached theme, and one object may have several.
    static QMultiHash<const QObject *, PlatformTheme *> themes;
    return themes;
}

bool inheritsClass(const QObject *object, const char *className)
{
    // Compares class names up the meta-object chain; a null object gives false.
    for (const QMetaObject *mo = object ? object->metaObject() : nullptr; mo; mo = mo->superClass()) {
        if (qstrcmp(mo->className(), className) == 0) {
            return true;
        }
    }
    return false;
}

// Whether object, known not to be an item, is a popup.
bool isPopup(const QObject *object)
{
    // isQuickItemType() rules out items first, so only non-item objects are compared by class
    // name.
    return object && !object->isQuickItemType() && inheritsClass(object, "QQuickPopup");
}

// The next object up the visual chain: an item's parent item (a popup for the items inside
// it), a popup's parent item, otherwise the QObject parent.
QObject *visualParent(QObject *object)
{
    if (auto item = qobject_cast<QQuickItem *>(object)) {
        // An item whose QObject parent is a popup leads to that popup rather than to its parent
        // item.
        if (isPopup(item->parent())) {
            return item->parent();
        }
        if (QQuickItem *parentItem = item->parentItem()) {
            // A popup's own item has the popup as its QObject parent.
            if (isPopup(parentItem->parent()) && inheritsClass(parentItem, "QQuickPopupItem")) {
                return parentItem->parent();
            }
            return parentItem;
        }
        // The content item of a window leads up to the window, so a theme attached to the window
        // can be found.
        if (QQuickWindow *window = item->window(); window && window->contentItem() == item) {
            return window;
        }
        return item->parent();
    }
    if (isPopup(object)) {
        // A popup's parent item is read through its "parent" property; when none is set, the
        // QObject parent is used.
        if (auto parentItem = object->property("parent").value<QQuickItem *>()) {
            return parentItem;
        }
    }
    // Also reached for windows and for plain objects.
    return object->parent();
}

// Calls f for each visual child of object: its child items, then its other QObject children
// (popups among them), themes aside.
template<typename F>
void forEachVisualChild(QObject *object, F f)
{
    // Child items come first, since an item's visual children need not be its QObject children.
    if (auto item = qobject_cast<QQuickItem *>(object)) {
        const auto childItems = item->childItems();
        for (QQuickItem *child : childItems) {
            f(child);
        }
    }
    const auto children = object->children();
    for (QObject *child : children) {
        // Items are left to childItems() above, and theme objects are not walked as children.
        if (!child->isQuickItemType() && !qobject_cast<PlatformTheme *>(child)) {
            f(child);
        }
    }
}

using Colors = std::array<QColor, ColorRoleCount>;

// The colours of a theme that has none of its own yet: all invalid, shared by every such theme.
const std::shared_ptr<Colors> &noColors()
{
    // Never written: setPlatformColor() copies the array before writing while its use count is
    // above one, which holds for this shared instance.
    static const std::shared_ptr<Colors> colors = std::make_shared<Colors>();
    return colors;
}

QFont validFont(QFont font)
{
    // A font given in pixels or without a size reports pointSizeF() <= 0 and gets 10 points
    // instead.
    if (font.pointSizeF() <= 0) {
        font.setPointSizeF(10);
    }
    return font;
}

// The default and small fonts of the application font, worked out once per application font
// and shared by every theme.
struct Fonts {
    QFont application;
    QFont defaultFont;
    QFont smallFont;
};

const Fonts &applicationFonts()
{
    // Recomputed on the first call, while the stored default size is not yet positive, and
    // whenever the application font or its resolve mask differs from the stored one. Example: a
    // 10-point application font gives a 10-point default font and an 8-point small font.
    static Fonts fonts;
    const QFont application = QGuiApplication::font();
    if (fonts.defaultFont.pointSizeF() <= 0 || !(application == fonts.application)
        || application.resolveMask() != fonts.application.resolveMask()) {
        fonts.application = application;
        fonts.defaultFont = validFont(application);
        fonts.smallFont = fonts.defaultFont;
        fonts.smallFont.setPointSizeF(fonts.defaultFont.pointSizeF() * 0.8);
    }
    return fonts;
}

}

// Re-resolves a theme's parent theme when an object on its visual chain moves.
class ParentWatcher : public QObject
{
    Q_OBJECT

public:
    // Owned by PlatformThemePrivate::watcher; it only forwards to that theme's private part.
    explicit ParentWatcher(PlatformThemePrivate *theme)
        : m_theme(theme)
    {
    }

public Q_SLOTS:
    void parentChanged();

private:
    PlatformThemePrivate *m_theme;
};

// The state behind PlatformTheme::d, with q pointing back to the public object.
class PlatformThemePrivate
{
public:
    explicit PlatformThemePrivate(PlatformTheme *theme)
        : q(theme)
    {
        // Themes that inherit from this one reach ownData through their currentData.
        ownData.owner = theme;
    }

    QColor color(ColorRole role) const
    {
        // A valid custom colour wins over the platform one; invalid entries mean unset, so setting
        // a custom colour to an invalid colour clears the override.
        if (customColors && (*customColors)[role].isValid()) {
            return (*customColors)[role];
        }
        return (*platformColors)[role];
    }

    void setPlatformColor(ColorRole role, const QColor &color)
    {
        // Checked before copying, so an unchanged colour does not unshare the array.
        if ((*platformColors)[role] == color) {
            return;
        }
        // The effective colour is compared, so a change hidden by a custom colour emits nothing.
        const QColor old = this->color(role);
        // Copied on the first write of a theme that still shares its colours.
        if (platformColors.use_count() > 1) {
            // Copy-on-write: the array shared with other themes stays as it was.
            platformColors = std::make_shared<Colors>(*platformColors);
        }
        (*platformColors)[role] = color;
        if (this->color(role) != old) {
            markChanged(Change::Palette);
        }
    }

    // Takes over a whole set of platform colours, shared with other themes.
    void setPlatformColors(const std::shared_ptr<Colors> &colors)
    {
        if (colors == platformColors) {
            return;
        }
        bool changed = false;
        // Only roles without a custom colour count, and the loop stops at the first difference.
        for (int role = 0; role < ColorRoleCount && !changed; ++role) {
            if (!customColors || !(*customColors)[role].isValid()) {
                changed = (*colors)[role] != (*platformColors)[role];
            }
        }
        // Adopted even when nothing visible changed, so later updates are compared against the new
        // array.
        platformColors = colors;
        if (changed) {
            markChanged(Change::Palette);
        }
    }

    void setCustomColor(ColorRole role, const QColor &color)
    {
        const QColor old = this->color(role);
        // A theme without custom colours allocates the array only for a valid colour; clearing a
        // role that was never set does nothing.
        if (!customColors) {
            if (!color.isValid()) {
                return;
            }
            customColors = std::make_unique<Colors>();
        }
        (*customColors)[role] = color;
        const QColor current = this->color(role);
        if (current != old) {
            // Sent as an event, so a subclass's event() sees it first; PlatformTheme::event() then
            // marks the palette as changed.
            PlatformThemeEvents::ColorChangedEvent event(q, old, current);
            QCoreApplication::sendEvent(q, &event);
        }
    }

    void setCustomFont(std::optional<QFont> &custom, const QFont &platform, const QFont &font)
    {
        // Example: with no custom font and a 10-point platform font, setting a 12-point custom
        // font sends one FontChangedEvent from 10 to 12 points.
        const QFont old = custom.value_or(platform);
        custom = font;
        if (font != old) {
            PlatformThemeEvents::FontChangedEvent event(q, old, font);
            QCoreApplication::sendEvent(q, &event);
        }
    }

    void setPlatformFont(QFont &platform, const std::optional<QFont> &custom, const QFont &font)
    {
        // As with colours, the change is reported only when no custom font hides it.
        const QFont old = custom.value_or(platform);
        platform = font;
        if (custom.value_or(platform) != old) {
            markChanged(Change::Font);
        }
    }

    void markChanged(PlatformThemeChangeTracker::PropertyChanges changes)
    {
        pendingChanges |= changes;
        // Inside a tracker the flags accumulate and are emitted once, when the depth returns to
        // zero.
        if (trackerDepth == 0) {
            flushChanges();
        }
    }

    void flushChanges()
    {
        // Cleared before emitting, so a handler that changes the theme again starts a new set of
        // flags.
        const auto changes = pendingChanges;
        pendingChanges = Change::None;
        if (changes.testFlag(Change::ColorSet)) {
            Q_EMIT q->colorSetChanged(q->colorSet());
        }
        if (changes.testFlag(Change::ColorGroup)) {
            Q_EMIT q->colorGroupChanged(q->colorGroup());
        }
        if (changes.testFlag(Change::Palette)) {
            Q_EMIT q->colorsChanged();
            // Building the palette is not free, and most themes have nobody reading it.
            static const QMetaMethod paletteChanged = QMetaMethod::fromSignal(&PlatformTheme::paletteChanged);
            // colorsChanged is always emitted, but paletteChanged only when something is connected
            // to it.
            if (q->isSignalConnected(paletteChanged)) {
                Q_EMIT q->paletteChanged(q->palette());
            }
        }
        if (changes.testFlag(Change::Font)) {
            Q_EMIT q->defaultFontChanged(q->defaultFont());
            Q_EMIT q->smallFontChanged(q->smallFont());
        }
    }

    PlatformThemeData *effectiveData()
    {
        // Follows inheriting themes upward to the first one that does not inherit or has no
        // parent, and uses that theme's ownData.
        if (inherit && parentTheme) {
            return parentTheme->d->effectiveData();
        }
        return &ownData;
    }

    // Recomputes the shared data and the colour set, reports changes, and passes them on to
    // the themes below.
    void refresh()
    {
        PlatformThemeData *data = effectiveData();
        // Data and colour-set changes reach q as events, so a subclass's event() can react before
        // the signals go out.
        if (data != currentData) {
            PlatformThemeData *old = currentData;
            currentData = data;
            PlatformThemeEvents::DataChangedEvent event(q, old, data);
            QCoreApplication::sendEvent(q, &event);
        }
        if (data->colorSet != currentColorSet) {
            const auto old = currentColorSet;
            currentColorSet = data->colorSet;
            PlatformThemeEvents::ColorSetChangedEvent event(q, old, currentColorSet);
            QCoreApplication::sendEvent(q, &event);
        }
        // Each child recomputes in turn, so a change reaches the whole subtree of themes below.
        const auto children = childThemes;
        for (const QPointer<PlatformTheme> &child : children) {
            if (child) {
                child->d->refresh();
            }
        }
    }

    void setAttachee(QObject *object)
    {
        if (attachee) {
            // Several themes may share the key, so only this theme's entry is removed.
            allThemes().remove(attachee, q);
        }
        attachee = object;
        if (attachee) {
            allThemes().insert(attachee, q);
        }
    }

    void setParentTheme(PlatformTheme *theme)
    {
        if (theme == parentTheme) {
            return;
        }
        if (parentTheme) {
            // Keeps childThemes and parentTheme in step on both sides.
            parentTheme->d->childThemes.removeAll(q);
        }
        parentTheme = theme;
        if (theme) {
            theme->d->childThemes.append(q);
        }
        // Runs after every real change of parent, so the inherited data and colour set follow the
        // new parent.
        refresh();
    }

    void updateParentTheme()
    {
        // The objects whose moves change the parent theme: the attachee and those above it, up
        // to the object that holds the parent theme.
        QVarLengthArray<QObject *, 32> chain;
        PlatformTheme *found = nullptr;
        // Example: item A has an attached theme and holds B, which holds C. A theme on C walks C
        // and B, then stops at A, giving the chain {C, B} and A as the parent theme; the attachee
        // is never taken as its own parent.
        for (QObject *object = attachee; object; object = visualParent(object)) {
            if (object != attachee) {
                PlatformTheme *theme = attachedThemes().value(object);
                if (theme && theme != q) {
                    found = theme;
                    break;
                }
            }
            chain.append(object);
        }
        watchChain(chain);
        setParentTheme(found);
    }

    // Watches the objects of chain, keeping the watches of the part that is still the same: most
    // moves change only the upper end of the chain.
    void watchChain(const QVarLengthArray<QObject *, 32> &chain)
    {
        qsizetype same = 0;
        // Example: old watches {C, B, X} and new chain {C, B, Y} give same = 2, so X's connection
        // is dropped and Y is watched. An invalid watch ends the common part, so it is renewed.
        while (same < chain.size() && same < watched.size() && watched.at(same).object == chain.at(same) && watched.at(same).isValid()) {
            ++same;
        }
        for (qsizetype i = same; i < watched.size(); ++i) {
            QObject::disconnect(watched.at(i).connection);
        }
        watched.resize(same);
        for (qsizetype i = same; i < chain.size(); ++i) {
            watched.append(watch(chain.at(i)));
        }
    }

    // One entry of watched: the object, compared by position against a new chain, and the
    // connection that reports its moves.
    struct Watch {
        // Only compared, never dereferenced: it may be on its way out.
        const QObject *object = nullptr;
        QMetaObject::Connection connection;
        bool moves = false;

        // Still connected if it tells when it moves (a destroyed object no longer is).
        bool isValid() const
        {
            // A watch on an object that cannot move stays valid without any connection.
            return !moves || connection;
        }
    };

    Watch watch(QObject *object)
    {
        Watch result{object, {}, false};
        // Items and popups tell when they move; other objects are taken to stay where they are.
        if (auto item = qobject_cast<QQuickItem *>(object)) {
            // The connection's context is q, so it ends with the theme; a move to another item
            // looks up the parent theme at once.
            result.connection = QObject::connect(item, &QQuickItem::parentChanged, q, [this](QQuickItem *parent) {
                if (parent) {
                    updateParentTheme();
                } else {
                    // Taken out of its tree: mostly on the way to destruction, with the whole
                    // tree, where looking for a new parent theme would be wasted.
                    queueParentUpdate();
                }
            });
            result.moves = true;
        } else if (!object->isWindowType()) {
            // Popups, and whatever else has such a signal.
            static const QMetaMethod slot =
                ParentWatcher::staticMetaObject.method(ParentWatcher::staticMetaObject.indexOfSlot("parentChanged()"));
            // Popups may declare parentChanged with or without an argument; the argument-less slot
            // can be connected to either.
            const QMetaObject *mo = object->metaObject();
            int signal = mo->indexOfSignal("parentChanged(QQuickItem*)");
            if (signal < 0) {
                signal = mo->indexOfSignal("parentChanged()");
            }
            if (signal >= 0) {
                if (!watcher) {
                    // One watcher serves every watched popup of this theme, and sender() tells
                    // them apart.
                    watcher = std::make_unique<ParentWatcher>(this);
                }
                result.connection = QObject::connect(object, mo->method(signal), watcher.get(), slot);
                result.moves = true;
            }
        }
        return result;
    }

    void queueParentUpdate()
    {
        // Several moves before the event loop runs lead to a single lookup.
        if (parentUpdateQueued) {
            return;
        }
        parentUpdateQueued = true;
        // Queued with q as context, so the call is dropped if the theme is destroyed first.
        QMetaObject::invokeMethod(
            q,
            [this] {
                parentUpdateQueued = false;
                updateParentTheme();
            },
            Qt::QueuedConnection);
    }

    // A new attached theme on object: the themes below it now inherit from it.
    static void adoptDescendants(QObject *object)
    {
        // Recurses depth-first through visual children, but not below any object that has an
        // attached theme of its own.
        forEachVisualChild(object, [](QObject *child) {
            auto &themes = allThemes();
            auto it = themes.constFind(child);
            if (it != themes.constEnd()) {
                // Collected first, so the hash iterator is not held while the updates run.
                QVarLengthArray<PlatformTheme *, 4> found;
                for (; it != themes.constEnd() && it.key() == child; ++it) {
                    found.append(it.value());
                }
                for (PlatformTheme *theme : found) {
                    theme->d->updateParentTheme();
                }
            }
            // Below an attached theme everything inherits from that one already.
            if (!attachedThemes().contains(child)) {
                adoptDescendants(child);
            }
        });
    }

    static PlatformThemePrivate *get(PlatformTheme *theme)
    {
        // Gives BasicTheme, a subclass of PlatformTheme, access to the private part.
        return theme->d.get();
    }

    PlatformTheme *q;
    // The object the theme serves, normally its QObject parent; it is this theme's key in
    // allThemes().
    QObject *attachee = nullptr;
    // Only for objects that tell of their moves by a signal found at run time (popups).
    std::unique_ptr<ParentWatcher> watcher;
    // Matches by position the chain last walked by updateParentTheme(), with the attachee first.
    QList<Watch> watched;

    // A QPointer, so a destroyed parent reads as null.
    QPointer<PlatformTheme> parentTheme;
    QList<QPointer<PlatformTheme>> childThemes;
    PlatformThemeData ownData;
    // Points at this theme's ownData or at an ancestor's; refresh() keeps it equal to
    // effectiveData().
    PlatformThemeData *currentData = &ownData;
    // The last colour set reported; colorSet() returns it, so an inheriting theme reports the set
    // of the theme it inherits from.
    PlatformTheme::ColorSet currentColorSet = PlatformTheme::Window;
    // Not inherited: each theme keeps its own group.
    PlatformTheme::ColorGroup colorGroup = PlatformTheme::Active;
    bool inherit = true;
    bool parentUpdateQueued = false;

    // Shared with other themes while use_count() > 1: then never written in place.
    std::shared_ptr<Colors> platformColors = noColors();
    // Allocated with the first custom colour: most themes never get one.
    std::unique_ptr<Colors> customColors;
    QFont platformDefaultFont;
    QFont platformSmallFont;
    std::optional<QFont> customDefaultFont;
    std::optional<QFont> customSmallFont;
    bool supportsIconColoring = false;

    // The number of live PlatformThemeChangeTracker objects on this theme.
    int trackerDepth = 0;
    PlatformThemeChangeTracker::PropertyChanges pendingChanges;
};

void ParentWatcher::parentChanged()
{
    // A popup leaves its parent item on its way to destruction too, possibly while the objects
    // above it are being destroyed: the new parent theme is looked for once that is over.
    const QMetaProperty parentProperty =
        sender() ? sender()->metaObject()->property(sender()->metaObject()->indexOfProperty("parent")) : QMetaProperty();
    // Example: a popup whose parent is set to null gets a queued lookup, while a popup moved to
    // another item is updated at once; a sender without a "parent" property is also updated at
    // once.
    if (parentProperty.isValid() && !parentProperty.read(sender()).value<QObject *>()) {
        m_theme->queueParentUpdate();
        return;
    }
    m_theme->updateParentTheme();
}

namespace
{

// The framework's own theme when no platform plug-in provides one: a fixed palette per colour
// set, toned down in the disabled and inactive colour groups.
class BasicTheme : public PlatformTheme
{
public:
    explicit BasicTheme(QObject *parent)
        : PlatformTheme(parent)
    {
        // Events sent while PlatformTheme's constructor ran did not reach this class's event(), so
        // the palette of the set already in effect is applied here.
        applyPalette();
    }

protected:
    bool event(QEvent *event) override
    {
        // The colour set and the group both select the palette; the base event() then marks the
        // changes.
        if (event->type() == PlatformThemeEvents::ColorSetChangedEvent::type
            || event->type() == PlatformThemeEvents::ColorGroupChangedEvent::type) {
            applyPalette();
        }
        return PlatformTheme::event(event);
    }

private:
    struct SetColors {
        const char *text;
        const char *background;
        const char *alternateBackground;
        const char *hover;
        const char *focus;
    };

    // Disabled halves the saturation and takes 80% of the value, Inactive only halves the
    // saturation, and any other group keeps the colour. Example: HSV (0.5, 0.8, 1.0) becomes (0.5,
    // 0.4, 0.8) when disabled.
    static QColor tinted(const char *name, ColorGroup group)
    {
        QColor color = QColor::fromString(QLatin1String(name));
        float h, s, v, a;
        color.getHsvF(&h, &s, &v, &a);
        switch (group) {
        case Disabled:
            return QColor::fromHsvF(h, s * 0.5f, v * 0.8f, a);
        case Inactive:
            return QColor::fromHsvF(h, s * 0.5f, v, a);
        default:
            return color;
        }
    }

    static Colors colorsOf(int set, ColorGroup group)
    {
        // Indexed by colour set, so the rows must follow the ColorSet order up to Header, which is
        // the range applyPalette() allows.
        static const SetColors sets[] = {
            {"#1f2328", "#ffffff", "#f5f6f7", "#4a9fe0", "#2b7fd0"}, // View
            {"#202326", "#eff0f1", "#e3e5e7", "#4ba3e3", "#2e85d6"}, // Window
            {"#222529", "#fcfcfc", "#e8e9ea", "#52a8e6", "#3189db"}, // Button
            {"#ffffff", "#3daee9", "#2a9bd6", "#7fcaf2", "#1d8ccc"}, // Selection
            {"#f0f0f0", "#31363b", "#2a2e32", "#5ab1e8", "#3d93dc"}, // Tooltip
            {"#eff0f1", "#2a2e32", "#1f2226", "#62b5ea", "#4297df"}, // Complementary
            {"#1c1f22", "#dee0e2", "#d3d6d9", "#48a0e2", "#2c82d3"}, // Header
        };
        const SetColors &colors = sets[set];
        Colors result;
        result[TextColor] = tinted(colors.text, group);
        result[BackgroundColor] = tinted(colors.background, group);
        result[AlternateBackgroundColor] = tinted(colors.alternateBackground, group);
        result[HoverColor] = tinted(colors.hover, group);
        result[FocusColor] = tinted(colors.focus, group);
        // The roles from here on are the same for every colour set, and only the group tints them.
        result[DisabledTextColor] = tinted("#9a9da0", group);
        result[HighlightColor] = tinted("#3daee9", group);
        result[HighlightedTextColor] = tinted("#ffffff", group);
        result[ActiveTextColor] = tinted("#2980b9", group);
        result[ActiveBackgroundColor] = tinted("#d4ecf9", group);
        result[LinkColor] = tinted("#1d6fb8", group);
        result[LinkBackgroundColor] = tinted("#d1e5f5", group);
        result[VisitedLinkColor] = tinted("#9b59b6", group);
        result[VisitedLinkBackgroundColor] = tinted("#eadcf0", group);
        result[NegativeTextColor] = tinted("#da4453", group);
        result[NegativeBackgroundColor] = tinted("#f6d8db", group);
        result[NeutralTextColor] = tinted("#f67400", group);
        result[NeutralBackgroundColor] = tinted("#fde6d0", group);
        result[PositiveTextColor] = tinted("#27ae60", group);
        result[PositiveBackgroundColor] = tinted("#d3efdf", group);
        return result;
    }

    void applyPalette()
    {
        // Every theme of a colour set and group has the same colours: worked out once, and
        // shared until a theme changes one of its own.
        static std::map<std::pair<int, int>, std::shared_ptr<Colors>> cache;
        // A colour set outside 0..Header uses the Window row, so sets[] is never indexed out of
        // range.
        const int set = colorSet() >= 0 && colorSet() <= Header ? colorSet() : Window;
        const auto key = std::make_pair(set, int(colorGroup()));
        auto it = cache.find(key);
        if (it == cache.end()) {
            it = cache.emplace(key, std::make_shared<Colors>(colorsOf(set, colorGroup()))).first;
        }
        // Themes with the same set and group get the same array, so setPlatformColors() returns
        // early when it is already in place.
        PlatformThemePrivate::get(this)->setPlatformColors(it->second);
    }
};

}

PlatformTheme::PlatformTheme(QObject *parent)
    : QObject(parent)
    , d(new PlatformThemePrivate(this))
{
    // The QObject parent is the attachee by default; qmlAttachedProperties() may set the attachee
    // again.
    d->setAttachee(parent);
    const Fonts &fonts = applicationFonts();
    // Taken at construction; a later change of the application font reaches this theme only
    // through setDefaultFont() or setSmallFont().
    d->platformDefaultFont = fonts.defaultFont;
    d->platformSmallFont = fonts.smallFont;
    if (parent) {
        // Without a parent there is no chain to walk, and the theme keeps its own data.
        d->updateParentTheme();
    }
}

PlatformTheme::~PlatformTheme()
{
    // Removed only while the entry still maps to this theme, since another theme may have been
    // attached to the object since then.
    if (d->attachee && attachedThemes().value(d->attachee) == this) {
        attachedThemes().remove(d->attachee);
    }
    d->setAttachee(nullptr);
    // The themes below look for a new parent once this one has gone; they may be on their way
    // out as well, so not from inside this destructor.
    for (const QPointer<PlatformTheme> &child : std::as_const(d->childThemes)) {
        if (child) {
            // Cleared at once, so the children do not reach this theme's data while they wait for
            // the queued lookup.
            child->d->parentTheme = nullptr;
            // A null currentData differs from any effectiveData(), so the next refresh always
            // sends a DataChangedEvent.
            child->d->currentData = nullptr;
            // The child is the context, so the call is dropped if the child is destroyed first.
            QMetaObject::invokeMethod(
                child,
                [theme = child.data()] {
                    theme->d->updateParentTheme();
                },
                Qt::QueuedConnection);
        }
    }
    if (d->parentTheme) {
        d->parentTheme->d->childThemes.removeAll(this);
    }
}

PlatformTheme::ColorSet PlatformTheme::colorSet() const
{
    return d->currentColorSet;
}

void PlatformTheme::setColorSet(ColorSet colorSet)
{
    // ownData is compared rather than colorSet(). Example: a child that inherits View from its
    // parent and sets Button changes ownData, but refresh() still finds the parent's data, so
    // colorSet() stays View until inheritance stops.
    if (d->ownData.colorSet == colorSet) {
        return;
    }
    d->ownData.colorSet = colorSet;
    // Children that inherit from this theme are refreshed as well.
    d->refresh();
}

PlatformTheme::ColorGroup PlatformTheme::colorGroup() const
{
    return d->colorGroup;
}

void PlatformTheme::setColorGroup(ColorGroup colorGroup)
{
    if (d->colorGroup == colorGroup) {
        return;
    }
    const ColorGroup old = d->colorGroup;
    d->colorGroup = colorGroup;
    // Only this theme hears of the change, and its children are not refreshed.
    PlatformThemeEvents::ColorGroupChangedEvent event(this, old, colorGroup);
    QCoreApplication::sendEvent(this, &event);
}

bool PlatformTheme::inherit() const
{
    return d->inherit;
}

void PlatformTheme::setInherit(bool inherit)
{
    if (d->inherit == inherit) {
        return;
    }
    d->inherit = inherit;
    Q_EMIT inheritChanged(inherit);
    // Switching inherit swaps effectiveData() between ownData and the parent's data, so refresh()
    // reports both the data and the colour set again.
    d->refresh();
}

// Defines, for one ColorRole, a getter, a platform setter and a custom setter; Name is pasted into
// the setter names.
#define TESSERA_THEME_COLOR(getter, Name, role)                                                                                            \
    QColor PlatformTheme::getter() const                                                                                                   \
    {                                                                                                                                      \
        return d->color(role);                                                                                                             \
    }                                                                                                                                      \
    void PlatformTheme::set##Name(const QColor &color)                                                                                     \
    {                                                                                                                                      \
        d->setPlatformColor(role, color);                                                                                                  \
    }                                                                                                                                      \
    void PlatformTheme::setCustom##Name(const QColor &color)                                                                               \
    {                                                                                                                                      \
        d->setCustomColor(role, color);                                                                                                    \
    }

// Each line ties one ColorRole to its three accessors.
TESSERA_THEME_COLOR(textColor, TextColor, TextColor)
TESSERA_THEME_COLOR(disabledTextColor, DisabledTextColor, DisabledTextColor)
TESSERA_THEME_COLOR(highlightedTextColor, HighlightedTextColor, HighlightedTextColor)
TESSERA_THEME_COLOR(activeTextColor, ActiveTextColor, ActiveTextColor)
TESSERA_THEME_COLOR(linkColor, LinkColor, LinkColor)
TESSERA_THEME_COLOR(visitedLinkColor, VisitedLinkColor, VisitedLinkColor)
TESSERA_THEME_COLOR(negativeTextColor, NegativeTextColor, NegativeTextColor)
TESSERA_THEME_COLOR(neutralTextColor, NeutralTextColor, NeutralTextColor)
TESSERA_THEME_COLOR(positiveTextColor, PositiveTextColor, PositiveTextColor)
TESSERA_THEME_COLOR(backgroundColor, BackgroundColor, BackgroundColor)
TESSERA_THEME_COLOR(alternateBackgroundColor, AlternateBackgroundColor, AlternateBackgroundColor)
TESSERA_THEME_COLOR(highlightColor, HighlightColor, HighlightColor)
TESSERA_THEME_COLOR(activeBackgroundColor, ActiveBackgroundColor, ActiveBackgroundColor)
TESSERA_THEME_COLOR(linkBackgroundColor, LinkBackgroundColor, LinkBackgroundColor)
TESSERA_THEME_COLOR(visitedLinkBackgroundColor, VisitedLinkBackgroundColor, VisitedLinkBackgroundColor)
TESSERA_THEME_COLOR(negativeBackgroundColor, NegativeBackgroundColor, NegativeBackgroundColor)
TESSERA_THEME_COLOR(neutralBackgroundColor, NeutralBackgroundColor, NeutralBackgroundColor)
TESSERA_THEME_COLOR(positiveBackgroundColor, PositiveBackgroundColor, PositiveBackgroundColor)
TESSERA_THEME_COLOR(hoverColor, HoverColor, HoverColor)
TESSERA_THEME_COLOR(focusColor, FocusColor, FocusColor)

#undef TESSERA_THEME_COLOR

QFont PlatformTheme::defaultFont() const
{
    return d->customDefaultFont.value_or(d->platformDefaultFont);
}

QFont PlatformTheme::smallFont() const
{
    return d->customSmallFont.value_or(d->platformSmallFont);
}

// Goes through setPlatformFont(), so signals follow only when no custom font overrides this one.
void PlatformTheme::setDefaultFont(const QFont &font)
{
    d->setPlatformFont(d->platformDefaultFont, d->customDefaultFont, font);
}

void PlatformTheme::setSmallFont(const QFont &font)
{
    d->setPlatformFont(d->platformSmallFont, d->customSmallFont, font);
}

// Once set, the custom font takes precedence in defaultFont() over the platform one.
void PlatformTheme::setCustomDefaultFont(const QFont &font)
{
    d->setCustomFont(d->customDefaultFont, d->platformDefaultFont, font);
}

void PlatformTheme::setCustomSmallFont(const QFont &font)
{
    d->setCustomFont(d->customSmallFont, d->platformSmallFont, font);
}

qreal PlatformTheme::frameContrast() const
{
    // The same value for every theme.
    return 0.2;
}

QPalette PlatformTheme::palette() const
{
    QPalette palette;
    const QColor text = textColor();
    const QColor background = backgroundColor();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the Disabled group differs, taking disabledTextColor() for its text roles; every
        // other colour is the same in all three groups.
        const QColor groupText = group == QPalette::Disabled ? disabledTextColor() : text;
        palette.setColor(group, QPalette::WindowText, groupText);
        palette.setColor(group, QPalette::Text, groupText);
        palette.setColor(group, QPalette::ButtonText, groupText);
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Button, background);
        palette.setColor(group, QPalette::AlternateBase, alternateBackgroundColor());
        palette.setColor(group, QPalette::Highlight, highlightColor());
        palette.setColor(group, QPalette::HighlightedText, highlightedTextColor());
        palette.setColor(group, QPalette::BrightText, highlightedTextColor());
        palette.setColor(group, QPalette::Link, linkColor());
        palette.setColor(group, QPalette::LinkVisited, visitedLinkColor());
        palette.setColor(group, QPalette::ToolTipBase, background);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, disabledTextColor());
    }
    palette.setCurrentColorGroup(QPalette::ColorGroup(colorGroup()));
    return palette;
}

bool PlatformTheme::supportsIconColoring() const
{
    return d->supportsIconColoring;
}

void PlatformTheme::setSupportsIconColoring(bool supported)
{
    if (d->supportsIconColoring == supported) {
        return;
    }
    d->supportsIconColoring = supported;
    Q_EMIT supportsIconColoringChanged(supported);
}

QIcon PlatformTheme::themeIcon(const QString &name, const QColor &customColor)
{
    // The colour is ignored, and the icon comes by name from the current icon theme.
    Q_UNUSED(customColor)
    return QIcon::fromTheme(name);
}

bool PlatformTheme::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    // A subclass that calls this after its own handling, as BasicTheme does, has already updated
    // its colours before the flags are flushed.
    if (type == PlatformThemeEvents::ColorChangedEvent::type) {
        d->markChanged(Change::Palette);
    } else if (type == PlatformThemeEvents::FontChangedEvent::type) {
        d->markChanged(Change::Font);
    } else if (type == PlatformThemeEvents::ColorSetChangedEvent::type) {
        d->markChanged(Change::ColorSet);
    } else if (type == PlatformThemeEvents::ColorGroupChangedEvent::type) {
        // A group change also marks the palette, since palette() depends on colorGroup().
        d->markChanged(Change::ColorGroup | Change::Palette);
    } else if (type == PlatformThemeEvents::DataChangedEvent::type) {
        d->markChanged(Change::Data);
    }
    return QObject::event(event);
}

PlatformTheme *PlatformTheme::qmlAttachedProperties(QObject *object)
{
    PlatformTheme *theme = nullptr;
    // Called without a name, so the plug-in of the current style is used.
    if (PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin()) {
        theme = factory->createTheme(object);
    }
    if (!theme) {
        theme = new BasicTheme(object);
    }
    // Registered before the lookups below, so the themes of objects beneath this one find it as
    // their parent.
    attachedThemes().insert(object, theme);
    // A plug-in's theme created with another parent gets object as its attachee, and its parent
    // theme is looked up again.
    if (theme->d->attachee != object) {
        theme->d->setAttachee(object);
        theme->d->updateParentTheme();
    }
    // Themes already present below object now take this one as their parent.
    PlatformThemePrivate::adoptDescendants(object);
    return theme;
}

// Adds changes to the pending flags and raises the depth; nested trackers flush only when the
// outermost one ends.
PlatformThemeChangeTracker::PlatformThemeChangeTracker(PlatformTheme *theme, PropertyChanges changes)
    : m_theme(theme)
{
    if (m_theme) {
        ++m_theme->d->trackerDepth;
        m_theme->d->pendingChanges |= changes;
    }
}

PlatformThemeChangeTracker::~PlatformThemeChangeTracker()
{
    // Example: with two nested trackers, the inner one drops the depth to 1 and the outer one to
    // 0, so the flags are emitted once.
    if (m_theme && --m_theme->d->trackerDepth == 0) {
        m_theme->d->flushChanges();
    }
}

void PlatformThemeChangeTracker::markDirty(PropertyChanges changes)
{
    if (m_theme) {
        // Does not flush: the flags wait for the end of the tracker, and a tracker without a theme
        // ignores them.
        m_theme->d->pendingChanges |= changes;
    }
}

}

#include "platformtheme.moc"
