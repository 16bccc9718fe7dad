// A request on a combo box row until its list shows: the form row's dialog against a Qt Quick
// Controls Dialog with a ListView over the same model, made per opening as the row makes its
// dialog. Reports the median time, or, under callgrind (--instructions), only instruments the
// openings.
#include <QGuiApplication>

#include "benchoptions.h"
#include "popupbench.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const BenchOptions options = parseBenchOptions(app, QStringLiteral("ours or plain"), QStringLiteral("Openings"), 30);
    if (options.subject != QLatin1String("ours") && options.subject != QLatin1String("plain")) {
        qWarning("Measures \"ours\" or \"plain\".");
        return 2;
    }
    return PopupBench::run(options,
                           QUrl::fromLocalFile(options.subject == QLatin1String("ours")
                                                   ? QStringLiteral(BENCH_PAGES_DIR "/ComboOurs.qml")
                                                   : QStringLiteral(BENCH_PAGES_DIR "/ComboPlain.qml")));
}
