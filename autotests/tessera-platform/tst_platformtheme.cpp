/*
 * Tests PlatformTheme. A property write, as from QML, sets a custom value that sends a
 * property-changed event and then a signal. The protected setters give platform values, which send
 * only signals and never replace a custom value. PlatformThemeChangeTracker holds back the signals
 * until the outermost tracker ends. The colour set is inherited through parent items and QObject
 * parents. RecordingTheme writes the events and signals it receives into one log, so each test can
 * check their order. Each test builds its own objects and clears the log once setup is done.
 */
#include <platformtheme.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Tessera::Platform;
using namespace Tessera::Platform::PlatformThemeEvents;

namespace
{
// A platform theme that logs the property-changed events and signals it receives, in order.
class RecordingTheme : public PlatformTheme
{
public:
    // The signal connections made here log from construction on, which is why tests clear the log
    // after they set a starting value.
    explicit RecordingTheme(QObject *parent)
        : PlatformTheme(parent)
    {
        connect(this, &PlatformTheme::colorsChanged, this, [this] {
            log.append(QStringLiteral("colorsChanged"));
        });
        connect(this, &PlatformTheme::defaultFontChanged, this, [this] {
            log.append(QStringLiteral("defaultFontChanged"));
        });
        connect(this, &PlatformTheme::colorSetChanged, this, [this] {
            log.append(QStringLiteral("colorSetChanged"));
        });
        connect(this, &PlatformTheme::colorGroupChanged, this, [this] {
            log.append(QStringLiteral("colorGroupChanged"));
        });
    }

    using PlatformTheme::setBackgroundColor;
    using PlatformTheme::setDefaultFont;
    using PlatformTheme::setTextColor;

    // Events and signals go into one list, so their relative order can be compared.
    QStringList log;
    QColor lastOldColor;
    QColor lastNewColor;
    // Stays Window until the first ColorSetChangedEvent. It records what colorSet() reports while
    // that event is being handled.
    ColorSet colorSetAtEvent = Window;

protected:
    // Logs the event first and then hands it on, so the base class still handles every event.
    bool event(QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == ColorChangedEvent::type) {
            auto changed = static_cast<ColorChangedEvent *>(event);
            // A ColorChangedEvent from any theme other than this one leaves an extra entry that
            // breaks the log comparison.
            if (changed->sender != this) {
                log.append(QStringLiteral("wrong sender"));
            }
            lastOldColor = changed->oldValue;
            lastNewColor = changed->newValue;
            log.append(QStringLiteral("ColorChangedEvent"));
        } else if (type == FontChangedEvent::type) {
            log.append(QStringLiteral("FontChangedEvent"));
        } else if (type == ColorSetChangedEvent::type) {
            colorSetAtEvent = colorSet();
            // The theme must already report the new set by the time the event arrives. Any
            // mismatch is logged.
            if (static_cast<ColorSetChangedEvent *>(event)->newValue != colorSet()) {
                log.append(QStringLiteral("event and theme disagree"));
            }
            log.append(QStringLiteral("ColorSetChangedEvent"));
        } else if (type == ColorGroupChangedEvent::type) {
            log.append(QStringLiteral("ColorGroupChangedEvent"));
        } else if (type == DataChangedEvent::type) {
            log.append(QStringLiteral("DataChangedEvent"));
        }
        return PlatformTheme::event(event);
    }
};

// Returns the theme attached to the object, as QML would get it, so a test can attach a theme
// without a QML engine.
PlatformTheme *attach(QObject *object)
{
    return PlatformTheme::qmlAttachedProperties(object);
}
}

class PlatformThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void customColourSendsEventBeforeSignal()
    {
        QObject owner;
        RecordingTheme theme(&owner);
        // Gives a known platform value, so the event's old colour can be checked as black.
        theme.setTextColor(Qt::black);
        theme.log.clear();

        QVERIFY(theme.setProperty("textColor", QColor(Qt::red)));
        QCOMPARE(theme.textColor(), QColor(Qt::red));
        QCOMPARE(theme.log, QStringList({QStringLiteral("ColorChangedEvent"), QStringLiteral("colorsChanged")}));
        QCOMPARE(theme.lastOldColor, QColor(Qt::black));
        QCOMPARE(theme.lastNewColor, QColor(Qt::red));

        // The same value again changes nothing.
        theme.log.clear();
        theme.setProperty("textColor", QColor(Qt::red));
        QVERIFY(theme.log.isEmpty());

        // The custom value wins over later platform values.
        theme.setTextColor(Qt::blue);
        QCOMPARE(theme.textColor(), QColor(Qt::red));
        QVERIFY(theme.log.isEmpty());

        QFont font = theme.defaultFont();
        font.setPointSize(31);
        theme.setProperty("defaultFont", font);
        QCOMPARE(theme.defaultFont().pointSize(), 31);
        QCOMPARE(theme.log, QStringList({QStringLiteral("FontChangedEvent"), QStringLiteral("defaultFontChanged")}));
    }

    void trackerBatchesPlatformChanges()
    {
        QObject owner;
        RecordingTheme theme(&owner);
        QSignalSpy paletteSpy(&theme, &PlatformTheme::paletteChanged);
        {
            // Trackers nest, and nothing is sent until the outermost one ends.
            PlatformThemeChangeTracker outer(&theme);
            {
                PlatformThemeChangeTracker inner(&theme);
                theme.setTextColor(QColor(10, 20, 30));
                theme.setBackgroundColor(QColor(40, 50, 60));
                QFont font = theme.defaultFont();
                font.setPointSize(17);
                theme.setDefaultFont(font);
            }
            // The inner tracker has ended but the outer one is still open, so no signal has gone
            // out yet.
            QVERIFY(theme.log.isEmpty());
            QCOMPARE(paletteSpy.count(), 0);
        }
        // Platform values send no property-changed events, only the batched signals.
        QCOMPARE(theme.log, QStringList({QStringLiteral("colorsChanged"), QStringLiteral("defaultFontChanged")}));
        QCOMPARE(paletteSpy.count(), 1);
        // The signal carries the new palette as its first argument.
        const QPalette palette = paletteSpy.first().first().value<QPalette>();
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(10, 20, 30));
        QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor(40, 50, 60));
        QCOMPARE(theme.defaultFont().pointSize(), 17);

        // An unchanged value is not reported.
        theme.log.clear();
        theme.setTextColor(QColor(10, 20, 30));
        QVERIFY(theme.log.isEmpty());
    }

    void colourSetFollowsParentTheme()
    {
        QQuickItem root;
        QQuickItem middle(&root);
        // Middle has root both as QObject parent and as parent item. Leaf has only a parent item,
        // so root's theme reaches it only through parent items.
        middle.setParentItem(&root);
        QQuickItem leaf;
        leaf.setParentItem(&middle);

        PlatformTheme *rootTheme = attach(&root);
        RecordingTheme leafTheme(&leaf);
        QCOMPARE(leafTheme.colorSet(), PlatformTheme::Window);

        rootTheme->setColorSet(PlatformTheme::View);
        QCOMPARE(leafTheme.colorSet(), PlatformTheme::View);
        // The theme already reported View while it handled the ColorSetChangedEvent.
        QCOMPARE(leafTheme.colorSetAtEvent, PlatformTheme::View);
        QCOMPARE(leafTheme.log, QStringList({QStringLiteral("ColorSetChangedEvent"), QStringLiteral("colorSetChanged")}));

        // Leaving the parent: another shared data, the theme's own colour set.
        leafTheme.log.clear();
        // The theme moves to other shared data, which arrives as a DataChangedEvent, and it falls
        // back to its own colour set, Window.
        leafTheme.setInherit(false);
        QCOMPARE(leafTheme.colorSet(), PlatformTheme::Window);
        QCOMPARE(leafTheme.log,
                 QStringList(
                     {QStringLiteral("DataChangedEvent"), QStringLiteral("ColorSetChangedEvent"), QStringLiteral("colorSetChanged")}));

        leafTheme.log.clear();
        leafTheme.setColorGroup(PlatformTheme::Inactive);
        QCOMPARE(leafTheme.colorGroup(), PlatformTheme::Inactive);
        QCOMPARE(leafTheme.palette().currentColorGroup(), QPalette::Inactive);
        // Changing the colour group changes the palette's current group, so colorsChanged follows
        // the group's own event and signal.
        QCOMPARE(leafTheme.log,
                 QStringList(
                     {QStringLiteral("ColorGroupChangedEvent"), QStringLiteral("colorGroupChanged"), QStringLiteral("colorsChanged")}));

        // A theme attached later in between becomes the parent.
        leafTheme.setInherit(true);
        // The middle theme is attached after the leaf's, between leaf and root. With inherit off,
        // its own Tooltip set is what the leaf follows.
        PlatformTheme *middleTheme = attach(&middle);
        middleTheme->setInherit(false);
        middleTheme->setColorSet(PlatformTheme::Tooltip);
        QCOMPARE(leafTheme.colorSet(), PlatformTheme::Tooltip);

        // Once it has gone, the theme above takes over again.
        delete middleTheme;
        // QTRY_COMPARE keeps processing events until the leaf falls back to the root's View set.
        QTRY_COMPARE(leafTheme.colorSet(), PlatformTheme::View);
    }

    void inheritsAlongQObjectParents()
    {
        QObject holder;
        auto child = new QObject(&holder);
        // No items are involved here: the child finds the holder's theme through its QObject
        // parent alone.
        PlatformTheme *holderTheme = attach(&holder);
        holderTheme->setColorSet(PlatformTheme::Complementary);
        PlatformTheme *childTheme = attach(child);
        QCOMPARE(childTheme->colorSet(), PlatformTheme::Complementary);
        // The child shares the holder's colours, not just its colour set.
        QCOMPARE(childTheme->backgroundColor(), holderTheme->backgroundColor());
        holderTheme->setColorSet(PlatformTheme::Header);
        QCOMPARE(childTheme->colorSet(), PlatformTheme::Header);
    }

    void basicThemeDefaults()
    {
        QQuickItem item;
        PlatformTheme *theme = attach(&item);
        QCOMPARE(theme->parent(), &item);
        // The default font is expected to have a real point size, and the small font to be
        // smaller.
        QVERIFY(theme->defaultFont().pointSizeF() > 0);
        QVERIFY(theme->smallFont().pointSizeF() < theme->defaultFont().pointSizeF());
        const QList<QColor> colours =
            {theme->textColor(),        theme->disabledTextColor(),          theme->backgroundColor(),   theme->alternateBackgroundColor(),
             theme->highlightColor(),   theme->highlightedTextColor(),       theme->hoverColor(),        theme->focusColor(),
             theme->activeTextColor(),  theme->activeBackgroundColor(),      theme->linkColor(),         theme->linkBackgroundColor(),
             theme->visitedLinkColor(), theme->visitedLinkBackgroundColor(), theme->negativeTextColor(), theme->negativeBackgroundColor(),
             theme->neutralTextColor(), theme->neutralBackgroundColor(),     theme->positiveTextColor(), theme->positiveBackgroundColor()};
        for (const QColor &colour : colours) {
            QVERIFY(colour.isValid());
        }
        QCOMPARE(theme->colorGroup(), PlatformTheme::Active);
        // The disabled text colour also appears in the palette's Disabled group.
        QVERIFY(theme->palette().color(QPalette::Disabled, QPalette::Text) == theme->disabledTextColor());
    }
};

// Creates the application object the QQuickItem tests need, then runs every private slot in order.
QTEST_MAIN(PlatformThemeTest)

#include "tst_platformtheme.moc"
