#pragma once

// The command line both form card benchmarks take: what to measure, how often, the look, and
// whether to run instrumented under callgrind. Sets the look's styles before any engine exists.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickStyle>

#include <styleselector.h>

#include <algorithm>
#include <cstdio>
#include <functional>

struct BenchOptions {
    QString subject;
    int iterations = 0;
    bool instructions = false;
};

inline BenchOptions parseBenchOptions(const QGuiApplication &app, const QString &subjectHelp, const QString &unit, int iterations)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("subject"), subjectHelp);
    const QCommandLineOption iterationsOption(QStringLiteral("iterations"), unit + QStringLiteral(" to measure."), QStringLiteral("n"),
                                              QString::number(iterations));
    // Not "style": QGuiApplication takes that option for itself before the parser sees it.
    const QCommandLineOption styleOption(QStringLiteral("look"), QStringLiteral("default or Material."), QStringLiteral("look"),
                                         QStringLiteral("default"));
    const QCommandLineOption instructionsOption(QStringLiteral("instructions"),
                                                QStringLiteral("Instrument only what is measured (run under callgrind)."));
    parser.addOptions({iterationsOption, styleOption, instructionsOption});
    parser.process(app);

    BenchOptions options;
    options.subject = parser.positionalArguments().value(0);
    if (options.subject.isEmpty()) {
        parser.showHelp(1);
    }
    options.iterations = parser.value(iterationsOption).toInt();
    options.instructions = parser.isSet(instructionsOption);
    if (parser.value(styleOption) == QLatin1String("Material")) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Tessera::Platform::StyleSelector::setStyle(QStringLiteral("Material"));
    } else {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }
    return options;
}

// Runs measure options.iterations times, telling it whether to instrument itself; prints, under
// callgrind (--instructions), how many ran ("<n> <unit>"), otherwise the median of the times in
// nanoseconds that measure returned.
inline int reportRuns(const BenchOptions &options, const char *unit, const std::function<qint64(bool instrument)> &measure)
{
    QList<qint64> times;
    for (int i = 0; i < options.iterations; ++i) {
        times.append(measure(options.instructions));
    }
    if (options.instructions) {
        std::printf("%d %s\n", options.iterations, unit);
        return 0;
    }
    std::sort(times.begin(), times.end());
    std::printf("%lld\n", static_cast<long long>(times.at(times.size() / 2)));
    return 0;
}
