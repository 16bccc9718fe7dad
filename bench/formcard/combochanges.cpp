// Changes of a model while a combo box shows it: 2000 changes of a role that no entry shows, on
// rows that no entry shows, each told to the views at once, then the window's polish pass. The
// form row's combo box against Qt's own, each with its list open or closed. Reports the median
// time of a round of changes, or, under callgrind (--instructions), only instruments the rounds.
#include <valgrind/callgrind.h>

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "benchoptions.h"

#include <private/qquickwindow_p.h>

namespace
{
constexpr int changesPerRound = 2000;
// The list shows its first entries; these rows are far below them.
constexpr int firstUnshownRow = 500;

QQuickItem *findComboBox(QQuickItem *item)
{
    if (item->inherits("QQuickComboBox")) {
        return item;
    }
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findComboBox(child)) {
            return found;
        }
    }
    return nullptr;
}

qint64 changeRound(QQuickWindow &window, QAbstractItemModel *model, int role, int &value, bool instrument)
{
    const int rows = model->rowCount() - firstUnshownRow;
    QElapsedTimer timer;
    if (instrument) {
        CALLGRIND_START_INSTRUMENTATION;
    }
    timer.start();
    for (int i = 0; i < changesPerRound; ++i) {
        model->setData(model->index(firstUnshownRow + i % rows, 0), ++value, role);
    }
    QQuickWindowPrivate::get(&window)->polishItems();
    const qint64 elapsed = timer.nsecsElapsed();
    if (instrument) {
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    return elapsed;
}
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const BenchOptions options =
        parseBenchOptions(app, QStringLiteral("ours-open, ours-closed, plain-open or plain-closed"), QStringLiteral("Rounds"), 20);
    const QStringList subject = options.subject.split(u'-');
    if (subject.size() != 2 || (subject.at(0) != QLatin1String("ours") && subject.at(0) != QLatin1String("plain"))
        || (subject.at(1) != QLatin1String("open") && subject.at(1) != QLatin1String("closed"))) {
        qWarning("Measures \"ours-open\", \"ours-closed\", \"plain-open\" or \"plain-closed\".");
        return 2;
    }
    const bool open = subject.at(1) == QLatin1String("open");

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    QQmlComponent component(&engine,
                            QUrl::fromLocalFile(subject.at(0) == QLatin1String("ours")
                                                    ? QStringLiteral(BENCH_PAGES_DIR "/ComboChangesOurs.qml")
                                                    : QStringLiteral(BENCH_PAGES_DIR "/ComboChangesPlain.qml")));
    auto *host = qobject_cast<QQuickItem *>(component.create());
    if (!host) {
        qWarning().noquote() << component.errorString();
        return 1;
    }
    QQuickWindow window;
    window.resize(800, 600);
    host->setParentItem(window.contentItem());
    host->setSize(window.size());
    QQuickWindowPrivate::get(&window)->polishItems();

    auto *model = host->property("model").value<QAbstractItemModel *>();
    QQuickItem *comboBox = findComboBox(host);
    if (!model || !comboBox || model->rowCount() <= firstUnshownRow) {
        qWarning("No combo box over a model of more than %d rows.", firstUnshownRow);
        return 1;
    }
    const int role = model->roleNames().key(QByteArrayLiteral("price"), -1);
    if (open) {
        QObject *popup = comboBox->property("popup").value<QObject *>();
        QMetaObject::invokeMethod(popup, "open");
        while (!popup->property("opened").toBool()) {
            QCoreApplication::processEvents();
        }
        QQuickWindowPrivate::get(&window)->polishItems();
    }

    // Warm-up: every binding the changes reach has run once.
    int value = 0;
    changeRound(window, model, role, value, false);

    return reportRuns(options, "rounds", [&](bool instrument) {
        return changeRound(window, model, role, value, instrument);
    });
}
