// The sound picker over a theme of arbitrary file names, under any theme name and list of
// default sounds: every listed sound is a file of the theme, once, named by its file name, and
// the defaults come first.
#include "fuzztext.h"
#include "soundspickermodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace
{
QString dataFolder;

QString themeFolder(const QString &theme)
{
    return dataFolder + QStringLiteral("/sounds/") + theme + QStringLiteral("/stereo");
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QTemporaryDir folder;
    dataFolder = folder.filePath(QStringLiteral("data"));
    QDir().mkpath(dataFolder);
    qputenv("XDG_DATA_HOME", dataFolder.toLocal8Bit());
    qputenv("XDG_DATA_DIRS", dataFolder.toLocal8Bit());
    startApplication<QCoreApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzReader input(data, size);
    const QString theme = input.text();
    const bool notification = input.boolean();

    // The sounds of a fixed theme, named by the input; the theme asked for is the input's.
    QDir(dataFolder).removeRecursively();
    const QString folder = themeFolder(QStringLiteral("fuzz")) + (input.boolean() ? QStringLiteral("/notification") : QString());
    QDir().mkpath(folder);
    QStringList names;
    const int fileCount = input.inRange(0, 6);
    for (int i = 0; i < fileCount; ++i) {
        const QString name = input.text();
        if (name.isEmpty() || name.contains(u'/') || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        QFile file(folder + u'/' + name);
        if (file.open(QIODevice::WriteOnly))
            names.append(name);
    }
    QStringList defaults;
    const int defaultCount = input.inRange(0, 4);
    for (int i = 0; i < defaultCount; ++i)
        defaults.append(input.byte() % 2 && !names.isEmpty() ? QFileInfo(names.at(input.byte() % names.size())).completeBaseName()
                                                             : input.text());

    SoundsPickerModel model;
    model.setTheme(theme);
    model.setNotification(notification);
    model.setDefaultAudio(defaults);

    const QString root = QDir(themeFolder(theme)).canonicalPath();
    bool defaultsDone = false;
    QStringList seen;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const QUrl url(index.data(SoundsPickerModel::SourceUrlRole).toString());
        FUZZ_CHECK(url.isLocalFile());
        const QFileInfo file(url.toLocalFile());
        // Only files of the theme's own folder, each once.
        FUZZ_CHECK(file.isFile());
        FUZZ_CHECK(!root.isEmpty() && file.canonicalFilePath().startsWith(root + u'/'));
        FUZZ_CHECK(!seen.contains(file.canonicalFilePath()));
        seen.append(file.canonicalFilePath());
        FUZZ_CHECK(model.initialSourceUrl(row) == url.toString());

        const QString name = index.data(SoundsPickerModel::RingtoneNameRole).toString();
        FUZZ_CHECK(file.fileName().startsWith(name));
        const bool isDefault = defaults.contains(name);
        FUZZ_CHECK(!(isDefault && defaultsDone));
        defaultsDone = defaultsDone || !isDefault;
    }
    FUZZ_CHECK(model.initialSourceUrl(model.rowCount()).isEmpty());
    FUZZ_CHECK(model.initialSourceUrl(-1).isEmpty());
    return 0;
}
