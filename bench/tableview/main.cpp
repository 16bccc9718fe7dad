// Sorts a 10,000 x 5 model through a table's header and scrolls it from top to bottom, and
// reports the median time per sort and per scroll step. Under callgrind (--instructions) only
// the scroll steps after the first --warmup ones are instrumented, --steps of them: the view
// then reuses its cells, as it does for most of a scroll.
#include <valgrind/callgrind.h>

#include <QAbstractTableModel>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSortFilterProxyModel>

#include <styleselector.h>

#include <private/qquickwindow_p.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Rows of five numbers. A list table reads the columns as roles c0 to c4 of column 0, the
// table views read display by column.
class NumbersModel : public QAbstractTableModel
{
public:
    explicit NumbersModel(int rows)
        : m_rows(rows)
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 5;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        int column = index.column();
        if (role >= Qt::UserRole && role < Qt::UserRole + 5)
            column = role - Qt::UserRole;
        else if (role != Qt::DisplayRole)
            return {};
        // Spread deterministically, so each column sorts differently.
        return (index.row() * (7919 + column * 104729)) % 100003;
    }
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names = {{Qt::DisplayRole, "display"}};
        for (int i = 0; i < 5; ++i)
            names.insert(Qt::UserRole + i, "c" + QByteArray::number(i));
        return names;
    }

private:
    int m_rows;
};

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2] / 1000.0;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("view"), QStringLiteral("list, ntable or plain"));
    const QCommandLineOption sortsOption(QStringLiteral("sorts"), QStringLiteral("Header clicks."), QStringLiteral("n"),
                                         QStringLiteral("20"));
    const QCommandLineOption lookOption(QStringLiteral("look"), QStringLiteral("default or Material."), QStringLiteral("look"),
                                        QStringLiteral("default"));
    const QCommandLineOption stepsOption(QStringLiteral("steps"), QStringLiteral("Scroll steps at most (0: to the bottom)."),
                                         QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption warmupOption(QStringLiteral("warmup"), QStringLiteral("Scroll steps before those measured."),
                                          QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption instructionsOption(QStringLiteral("instructions"),
                                                QStringLiteral("Instrument only the measured scroll steps (run under callgrind)."));
    parser.addOptions({sortsOption, lookOption, stepsOption, warmupOption, instructionsOption});
    parser.process(app);

    const QString kind = parser.positionalArguments().value(0);
    const QHash<QString, QString> pages = {
        {QStringLiteral("list"), QStringLiteral("ListTablePage.qml")},
        {QStringLiteral("ntable"), QStringLiteral("NTablePage.qml")},
        {QStringLiteral("plain"), QStringLiteral("PlainTablePage.qml")},
    };
    if (!pages.contains(kind))
        parser.showHelp(1);
    if (parser.value(lookOption) == QLatin1String("Material")) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Tessera::Platform::StyleSelector::setStyle(QStringLiteral("Material"));
    } else {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }

    NumbersModel numbers(10000);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&numbers);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
    engine.rootContext()->setContextProperty(QStringLiteral("proxy"), &proxy);
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(BENCH_PAGES_DIR "/") + pages.value(kind)));
    QQuickWindow window;
    window.resize(800, 600);
    QObject *object = component.create();
    auto *page = qobject_cast<QQuickItem *>(object);
    if (!page) {
        qWarning().noquote() << component.errorString();
        return 1;
    }
    page->setParentItem(window.contentItem());
    page->setSize(window.size());
    auto *windowPrivate = QQuickWindowPrivate::get(&window);
    windowPrivate->polishItems();

    // A sort: the header's click reaches the application, which sorts its proxy; the view
    // then lays out its rows again.
    std::vector<qint64> sorts;
    const int sortCount = parser.value(sortsOption).toInt();
    QElapsedTimer timer;
    for (int i = 0; i < sortCount; ++i) {
        timer.start();
        QMetaObject::invokeMethod(page, "clickHeader", Q_ARG(QVariant, i % 5));
        windowPrivate->polishItems();
        sorts.push_back(timer.nsecsElapsed());
    }

    // Scrolling a view height at a time from the top to the bottom.
    const bool instrument = parser.isSet(instructionsOption);
    const int warmup = parser.value(warmupOption).toInt();
    for (int i = 0; i < warmup; ++i) {
        QMetaObject::invokeMethod(page, "scrollStep");
        windowPrivate->polishItems();
    }
    std::vector<qint64> steps;
    int created = 0;
    for (;;) {
        QVariant movedResult;
        if (instrument)
            CALLGRIND_START_INSTRUMENTATION;
        timer.start();
        QMetaObject::invokeMethod(page, "scrollStep", Q_RETURN_ARG(QVariant, movedResult));
        windowPrivate->polishItems();
        steps.push_back(timer.nsecsElapsed());
        if (instrument)
            CALLGRIND_STOP_INSTRUMENTATION;
        QVariant rows;
        QMetaObject::invokeMethod(page, "rowsMade", Q_RETURN_ARG(QVariant, rows));
        created = std::max(created, rows.toInt());
        if (!movedResult.toBool() || int(steps.size()) == parser.value(stepsOption).toInt())
            break;
    }

    std::printf("%s: sort median %.1f us (%d sorts), scroll step median %.1f us (%zu steps), at most %d rows made\n", qPrintable(kind),
                median(sorts), sortCount, median(steps), steps.size(), created);
    delete object;
    return 0;
}
