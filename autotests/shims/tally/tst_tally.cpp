/*
 * Tests NStandardShortcut's lookup of key sequences and NStandardActions, which names and builds
 * QAction objects for standard identifiers. Before any test, a temporary icon theme with a few
 * blank icons is made current, so an action's icon name can be compared with the theme icon it
 * asked for. The tests check find against known and free sequences, and that names are present and
 * unique across the identifier range. They also check that each created action carries the
 * expected text, tooltip, icon, shortcut, checkability, parent and connected slot.
 */
#include <nstandardactions.h>
#include <nstandardshortcut.h>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TallyTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_themeDir;

private Q_SLOTS:
    // A small icon theme, so that an icon's name tells which theme icon was asked for.
    void initTestCase()
    {
        QVERIFY(m_themeDir.isValid());
        QDir dir(m_themeDir.path());
        // Icons go in one 16-pixel folder, matching the Directories entry in index.theme.
        QVERIFY(dir.mkpath(QStringLiteral("tallytest/16x16")));
        QFile index(dir.filePath(QStringLiteral("tallytest/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=tallytest\nDirectories=16x16\n\n[16x16]\nSize=16\n");
        index.close();
        // The image content does not matter; only the file names are used.
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::black);
        for (const char *name : {"application-exit", "configure-shortcuts", "configure", "edit-copy", "help-about", "view-fullscreen"})
            QVERIFY(image.save(dir.filePath(QStringLiteral("tallytest/16x16/%1.png").arg(QLatin1String(name)))));
        // Makes the temporary theme the current one for every later test.
        QIcon::setThemeSearchPaths({m_themeDir.path()});
        QIcon::setThemeName(QStringLiteral("tallytest"));
    }

    void find_data()
    {
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<int>("expected");
        // QKeySequence::Copy and an explicit Ctrl+C both map to Copy.
        QTest::newRow("copy") << QKeySequence(QKeySequence::Copy) << int(NStandardShortcut::Copy);
        QTest::newRow("Ctrl+C") << QKeySequence(Qt::CTRL | Qt::Key_C) << int(NStandardShortcut::Copy);
        QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << int(NStandardShortcut::Quit);
        QTest::newRow("keyboard shortcuts") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Comma) << int(NStandardShortcut::KeyBindings);
        QTest::newRow("F2") << QKeySequence(Qt::Key_F2) << int(NStandardShortcut::RenameFile);
        // An empty sequence, and sequences that no standard shortcut uses, give AccelNone.
        QTest::newRow("empty") << QKeySequence() << int(NStandardShortcut::AccelNone);
        QTest::newRow("free") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_J) << int(NStandardShortcut::AccelNone);
        QTest::newRow("command bar stays free") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I) << int(NStandardShortcut::AccelNone);
        // A standard key as the first of two combinations is a different sequence.
        QTest::newRow("two combinations") << QKeySequence(Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_V) << int(NStandardShortcut::AccelNone);
        // Adding Shift to Ctrl+C makes a different combination, which matches nothing.
        QTest::newRow("other modifiers") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) << int(NStandardShortcut::AccelNone);
    }

    void find()
    {
        QFETCH(QKeySequence, sequence);
        QFETCH(int, expected);
        QCOMPARE(int(NStandardShortcut::find(sequence)), expected);
    }

    void everyShortcutFindsItself()
    {
        // Covers every id strictly between AccelNone and StandardShortcutCount, checking only that
        // find recognises each of its sequences as some standard shortcut, not necessarily the
        // same id.
        for (int id = NStandardShortcut::AccelNone + 1; id < NStandardShortcut::StandardShortcutCount; ++id) {
            const QList<QKeySequence> sequences = NStandardShortcut::shortcut(NStandardShortcut::StandardShortcut(id));
            for (const QKeySequence &sequence : sequences)
                QVERIFY2(NStandardShortcut::find(sequence) != NStandardShortcut::AccelNone, qPrintable(sequence.toString()));
        }
        // AccelNone itself has no sequences.
        QVERIFY(NStandardShortcut::shortcut(NStandardShortcut::AccelNone).isEmpty());
    }

    void names_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << int(NStandardActions::ActionNone) << QString();
        // Plain ints are cast to StandardAction, so out-of-range values reach name and create
        // directly.
        QTest::newRow("below range") << -1 << QString();
        // 67 lies above 66, the highest id this table names.
        QTest::newRow("above range") << 67 << QString();
        QTest::newRow("New") << int(NStandardActions::New) << QStringLiteral("file_new");
        QTest::newRow("Quit") << 11 << QStringLiteral("file_quit");
        QTest::newRow("KeyBindings") << 50 << QStringLiteral("options_configure_keybinding");
        QTest::newRow("Preferences") << 51 << QStringLiteral("options_configure");
        QTest::newRow("AboutApp") << 56 << QStringLiteral("help_about_app");
        QTest::newRow("AboutNoven") << 57 << QStringLiteral("help_about_noven");
        QTest::newRow("HamburgerMenu") << 66 << QStringLiteral("hamburger_menu");
    }

    void names()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(NStandardActions::name(NStandardActions::StandardAction(id)), name);
        std::unique_ptr<QAction> action(NStandardActions::create(NStandardActions::StandardAction(id), nullptr));
        // create gives an action exactly when name gives a non-empty name; with no parent, the
        // unique_ptr owns it.
        QCOMPARE(action != nullptr, !name.isEmpty());
        if (action)
            QCOMPARE(action->objectName(), name);
    }

    // Every identifier has its own name, and none takes a name the applications use themselves.
    void namesAreUnique()
    {
        QSet<QString> names;
        // Each id from 1 through HamburgerMenu needs a non-empty name not seen before.
        for (int id = 1; id <= NStandardActions::HamburgerMenu; ++id) {
            const QString name = NStandardActions::name(NStandardActions::StandardAction(id));
            QVERIFY(!name.isEmpty());
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
        for (const char *taken : {"open_ncommand_bar", "open_about_page", "open_about_noven_page"})
            QVERIFY(!names.contains(QLatin1String(taken)));
    }

    void create_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("Quit") << int(NStandardActions::Quit) << QStringLiteral("&Quit") << QStringLiteral("Quit application")
                              << QStringLiteral("application-exit") << QKeySequence(Qt::CTRL | Qt::Key_Q) << false;
        QTest::newRow("KeyBindings") << int(NStandardActions::KeyBindings) << QStringLiteral("Configure Keyboard S&hortcuts…")
                                     << QStringLiteral("Configure the application's keyboard shortcut assignments")
                                     << QStringLiteral("configure-shortcuts") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Comma) << false;
        // The Preferences and AboutApp texts include the display name that main sets, Tally Test.
        QTest::newRow("Preferences") << int(NStandardActions::Preferences) << QStringLiteral("&Configure Tally Test…")
                                     << QStringLiteral("Configure the application's settings") << QStringLiteral("configure")
                                     << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Comma) << false;
        QTest::newRow("Copy") << int(NStandardActions::Copy) << QStringLiteral("&Copy") << QStringLiteral("Copy selection to clipboard")
                              << QStringLiteral("edit-copy") << QKeySequence(QKeySequence::Copy) << false;
        QTest::newRow("AboutApp") << int(NStandardActions::AboutApp) << QStringLiteral("&About Tally Test")
                                  << QStringLiteral("Show information about the application") << QStringLiteral("help-about")
                                  << QKeySequence() << false;
        // FullScreen is the one checkable action in this table.
        QTest::newRow("FullScreen") << int(NStandardActions::FullScreen) << QStringLiteral("F&ull Screen Mode")
                                    << QStringLiteral("Display the window in full screen") << QStringLiteral("view-fullscreen")
                                    << QKeySequence(QKeySequence::FullScreen) << true;
    }

    void create()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, icon);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, checkable);
        QObject parent;
        QAction *action = NStandardActions::create(NStandardActions::StandardAction(id), &parent);
        QVERIFY(action);
        QCOMPARE(action->parent(), &parent);
        QCOMPARE(action->objectName(), NStandardActions::name(NStandardActions::StandardAction(id)));
        QCOMPARE(action->text(), text);
        QCOMPARE(action->toolTip(), toolTip);
        // The icon name is the theme name that was looked up, such as edit-copy for Copy.
        QCOMPARE(action->icon().name(), icon);
        QCOMPARE(action->shortcut(), shortcut);
        QCOMPARE(action->isCheckable(), checkable);
    }

    void everyActionIsComplete()
    {
        for (int id = 1; id <= NStandardActions::HamburgerMenu; ++id) {
            std::unique_ptr<QAction> action(NStandardActions::create(NStandardActions::StandardAction(id), nullptr));
            QVERIFY(action);
            // Text must be present with no unfilled %1 placeholder, and a tooltip must be set; the
            // object name labels any failure.
            QVERIFY2(!action->text().isEmpty() && !action->text().contains(QLatin1String("%1")), qPrintable(action->objectName()));
            QVERIFY2(!action->toolTip().isEmpty(), qPrintable(action->objectName()));
        }
    }

    void createConnectsTheSlot()
    {
        QObject parent;
        QObject receiver;
        int triggered = 0;
        // The functor must run when the action triggers, once per trigger.
        QAction *action = NStandardActions::create(
            NStandardActions::Quit, &receiver,
            [&triggered] {
                ++triggered;
            },
            &parent);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(triggered, 1);
        // ActionNone gives no action, so nothing is built or connected.
        QCOMPARE(NStandardActions::create(
                     NStandardActions::ActionNone, &receiver,
                     [&triggered] {
                         ++triggered;
                     },
                     &parent),
                 nullptr);
    }
};

int main(int argc, char **argv)
{
    // A GUI application is needed for icons and actions; the display name is set before the tests
    // run so that action texts can include it.
    QGuiApplication app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tally Test"));
    TallyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tally.moc"
