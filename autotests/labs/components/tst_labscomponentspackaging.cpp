// The labs module's qmldir, and the documents it serves for the components module: the same
// bytes as the components module's own, in the source folder, in both plug-ins' resources and
// in both module folders of the build import directory.
#include <QFile>
#include <QLibrary>
#include <QTest>

#include "filecontents.h"

// Checks how the labs components module is packaged, without a GUI. initTestCase must run first:
// it loads both plug-in libraries so that their built-in resources can be read under ":/". It also
// checks that the labs plug-in alone brings the components library into the process. qmldir then
// compares the labs module's qmldir, byte for byte, in the resources and in the build import
// folder. sameBytes runs once for each row of sameBytes_data and requires each listed document to
// match its source at four places.
class LabsComponentsPackagingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Loading a plug-in registers its resources.
        for (const char *path : {LABS_COMPONENTS_PLUGIN_PATH, COMPONENTS_PLUGIN_PATH}) {
            // Parented to the test object, so the QLibrary objects are freed with it. Their
            // destructor does not unload the libraries, so the resources stay registered for the
            // later slots.
            auto *library = new QLibrary(QString::fromUtf8(path), this);
            // If loading fails, initTestCase fails and QtTest skips every later slot; the loader's
            // message says why.
            QVERIFY2(library->load(), qPrintable(library->errorString()));
            // The labs path is listed first, so the components plug-in is not loaded yet at this
            // check. A hit in /proc/self/maps, a file only Linux provides, must therefore come
            // from the labs plug-in.
            if (qstrcmp(path, LABS_COMPONENTS_PLUGIN_PATH) == 0) {
                // The labs plug-in alone brings in the components library, which it lists
                // among the libraries it needs although it calls none of it.
                QVERIFY(fileContents(QStringLiteral("/proc/self/maps")).contains("libcomponents-library.so"));
            }
        }
    }

    void qmldir()
    {
        const QByteArray expected = "module org.noven.vantile.labs.components\n"
                                    "linktarget labs-components-plugin\n"
                                    "optional plugin labs-components-plugin\n"
                                    "classname org_noven_vantile_labs_componentsPlugin\n"
                                    "typeinfo labs-components-plugin.qmltypes\n"
                                    "depends org.noven.vantile.private\n"
                                    "depends org.noven.vantile.components\n"
                                    "depends QtMultimedia\n"
                                    "depends Qt.labs.qmlmodels\n"
                                    "prefer :/qt/qml/org/noven/vantile/labs/components/\n"
                                    "Avatar 1.0 Avatar.qml\n"
                                    "AbstractMaximizeComponent 1.0 AbstractMaximizeComponent.qml\n"
                                    "AlbumMaximizeComponent 1.0 AlbumMaximizeComponent.qml\n"
                                    "ImageMaximizeDelegate 1.0 ImageMaximizeDelegate.qml\n"
                                    "VideoMaximizeDelegate 1.0 VideoMaximizeDelegate.qml\n"
                                    "AlbumModelItem 1.0 AlbumModelItem.qml\n"
                                    "Banner 1.0 Banner.qml\n"
                                    "DownloadAction 1.0 DownloadAction.qml\n"
                                    "SearchPopupField 1.0 SearchPopupField.qml\n"
                                    "DialogRoundedBackground 1.0 DialogRoundedBackground.qml\n"
                                    "depends QtQuick\n";
        // This resource can only be read because initTestCase loaded the labs plug-in.
        QCOMPARE(fileContents(QStringLiteral(":/qt/qml/org/noven/vantile/labs/components/qmldir")), expected);
        QCOMPARE(fileContents(QStringLiteral(VANTILE_QML_DIR "/org/noven/vantile/labs/components/qmldir")), expected);
    }

    void sameBytes_data()
    {
        // A bare file name, joined to each of the five folders and prefixes in sameBytes.
        QTest::addColumn<QString>("document");
        QTest::newRow("Avatar") << QStringLiteral("Avatar.qml");
        QTest::newRow("Banner") << QStringLiteral("Banner.qml");
        QTest::newRow("SearchPopupField") << QStringLiteral("SearchPopupField.qml");
        QTest::newRow("DialogRoundedBackground") << QStringLiteral("DialogRoundedBackground.qml");
    }

    void sameBytes()
    {
        QFETCH(QString, document);
        const QByteArray original = fileContents(QStringLiteral(COMPONENTS_SOURCE_DIR "/") + document);
        // Without this, a source that reads as empty would let four empty reads pass as equal.
        QVERIFY(!original.isEmpty());

        // The labs prefix comes from the labs plug-in and the components prefix from the
        // components plug-in, both loaded in initTestCase.
        QCOMPARE(fileContents(QStringLiteral(":/qt/qml/org/noven/vantile/labs/components/") + document), original);
        QCOMPARE(fileContents(QStringLiteral(":/qt/qml/org/noven/vantile/components/") + document), original);
        QCOMPARE(fileContents(QStringLiteral(VANTILE_QML_DIR "/org/noven/vantile/labs/components/") + document), original);
        QCOMPARE(fileContents(QStringLiteral(VANTILE_QML_DIR "/org/noven/vantile/components/") + document), original);
    }
};

// Builds a main with a QCoreApplication that runs the private slots in the order they are
// declared.
QTEST_GUILESS_MAIN(LabsComponentsPackagingTest)
#include "tst_labscomponentspackaging.moc"
