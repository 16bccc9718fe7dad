/*
 * Runs a scripted check of the loaded notes application and prints PASS or FAIL to stderr for each
 * step. countWarnings installs a handler that counts every message above debug and info level,
 * then hands it on to the previous handler. run checks the main window and its form rows, sends
 * the New Note and command bar shortcuts, opens the settings, compares Theme colours under the
 * Material style, and finally requires a warning count of zero. Only messages logged after
 * countWarnings are counted, so it must be called before the engine loads anything.
 */
#include "selfcheck.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <memory>

namespace
{
int warnings = 0;
QtMessageHandler previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++warnings;
    }
    // Messages are still passed on, so they are printed as usual as well as counted.
    previousHandler(type, context, message);
}

bool check(bool passed, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", passed ? "PASS" : "FAIL", what);
    return passed;
}

bool shown(QObject *window, const char *objectName)
{
    auto *item = window->findChild<QQuickItem *>(QLatin1String(objectName));
    // A missing item fails at once; otherwise this polls for up to QTest's default timeout until
    // the item is visible and has a non-zero size.
    return item && QTest::qWaitFor([item] {
               return item->isVisible() && item->width() > 0 && item->height() > 0;
           });
}

// Under the Material look the framework's Theme has the Material theme's colours, not its own.
bool materialTheme(QQmlEngine &engine, QQuickWindow *window)
{
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls.Material
import org.noven.tessera as Tessera

Item {
    readonly property bool materialColours: Qt.colorEqual(Tessera.Theme.highlightColor, Material.accentColor)
        && Qt.colorEqual(Tessera.Theme.backgroundColor, Material.backgroundColor)
        && !Qt.colorEqual(Tessera.Theme.highlightColor, "#3daee9")
}
)"),
                      QUrl());
    std::unique_ptr<QObject> probe(
        component.createWithInitialProperties({{QStringLiteral("parent"), QVariant::fromValue(window->contentItem())}}));
    // A probe that fails to compile or create, for example when the Material import is
    // unavailable, yields false.
    return probe && probe->property("materialColours").toBool();
}
}

void SelfCheck::countWarnings()
{
    previousHandler = qInstallMessageHandler(countingHandler);
}

bool SelfCheck::run(QQmlApplicationEngine &engine)
{
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    // Every later step dereferences window, so a missing or wrongly named first root object ends
    // the run here.
    if (!check(window && window->objectName() == QLatin1String("notesWindow"), "the main window loaded")) {
        return false;
    }
    // Shortcuts go to the active window.
    window->requestActivate();
    // Because of &=, a failed check does not stop the checks after it, so each one still reports.
    bool passed = check(QTest::qWaitForWindowActive(window), "the main window is shown and active");

    passed &= check(shown(window, "titleRow") && shown(window, "pinnedRow") && shown(window, "colourRow"),
                    "the form shows its text field, switch and combo box rows");

    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    passed &= check(QTest::qWaitFor([window] {
                        return window->property("notesCreated").toInt() == 1;
                    }),
                    "Ctrl+Shift+N triggers New Note");

    QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    auto *commandBar = window->findChild<QObject *>(QStringLiteral("ncommandbarLoader"));
    passed &= check(commandBar && QTest::qWaitFor([commandBar] {
                        // The page is the loader's item, which stays null until it has loaded; it
                        // must also report itself opened.
                        QObject *page = commandBar->property("item").value<QObject *>();
                        return page && page->property("opened").toBool();
                    }),
                    "Ctrl+Alt+I opens the command bar");

    QObject *settings = window->property("settings").value<QObject *>();
    QMetaObject::invokeMethod(window, "openSettings");
    passed &= check(settings && QTest::qWaitFor([settings] {
                        return settings->property("configViewItem").value<QObject *>();
                    }),
                    "the settings open");

    if (QQuickStyle::name() == QLatin1String("Material")) {
        passed &= check(materialTheme(engine, window), "the Material look has the Material theme's colours");
    }

    // This covers warnings from the whole run, including those caused by the checks above.
    passed &= check(warnings == 0, "no warning was printed");
    return passed;
}
