#include "filehelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFileHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_root = m_dir.path();
        for (const QString &folder : {QStringLiteral("plain"), QStringLiteral("with space"), QStringLiteral("hash#tag"),
                                      QStringLiteral("100% sure"), QStringLiteral("what?"), QStringLiteral("Grüße ünïcødé")}) {
            QVERIFY(QDir(m_root).mkpath(folder));
            QFile file(m_root + QLatin1Char('/') + folder + QStringLiteral("/file #1 %20.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        m_savedCurrent = QDir::currentPath();
    }

    void cleanup()
    {
        QDir::setCurrent(m_savedCurrent);
    }

    void existence_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("parent");

        for (const QString &folder : {QStringLiteral("plain"), QStringLiteral("with space"), QStringLiteral("hash#tag"),
                                      QStringLiteral("100% sure"), QStringLiteral("what?"), QStringLiteral("Grüße ünïcødé")}) {
            const QString dir = QStringLiteral("ROOT/") + folder;
            QTest::addRow("file in %s", qPrintable(folder)) << dir + QStringLiteral("/file #1 %20.txt") << true << false << true;
            QTest::addRow("folder %s", qPrintable(folder)) << dir << false << true << true;
            QTest::addRow("folder %s with separator", qPrintable(folder)) << dir + QLatin1Char('/') << false << true << true;
            QTest::addRow("missing file in %s", qPrintable(folder)) << dir + QStringLiteral("/missing") << false << false << true;
        }
        QTest::newRow("missing folder") << QStringLiteral("ROOT/nowhere/") << false << false << false;
        QTest::newRow("file in missing folder") << QStringLiteral("ROOT/nowhere/file") << false << false << false;
        QTest::newRow("root") << QStringLiteral("/") << false << true << true;
        QTest::newRow("empty") << QString() << false << false << true;
    }

    void existence()
    {
        QFETCH(QString, path);
        QFETCH(bool, file);
        QFETCH(bool, folder);
        QFETCH(bool, parent);
        path.replace(QStringLiteral("ROOT"), m_root);

        FileHelper helper;
        QCOMPARE(helper.fileExists(path), file);
        QCOMPARE(helper.folderExists(path), folder);
        QCOMPARE(helper.parentDirectoryExists(path), parent);
    }

    void relativePaths()
    {
        QVERIFY(QDir::setCurrent(m_root));
        FileHelper helper;
        QVERIFY(helper.fileExists(QStringLiteral("hash#tag/file #1 %20.txt")));
        QVERIFY(helper.folderExists(QStringLiteral("100% sure")));
        QVERIFY(helper.parentDirectoryExists(QStringLiteral("with space/not yet")));
        QVERIFY(!helper.parentDirectoryExists(QStringLiteral("nowhere/not yet")));
        QCOMPARE(helper.folderForFileName(QStringLiteral("with space/not yet")).toLocalFile(), m_root + QStringLiteral("/with space"));
        QCOMPARE(helper.folderForFileName(QStringLiteral("loose")).toLocalFile(), m_root);
    }

    // The URL names the folder itself: no character of the path is read as URL syntax.
    void folderUrls_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("space") << QStringLiteral("ROOT/with space/file #1 %20.txt") << QStringLiteral("ROOT/with space");
        QTest::newRow("hash") << QStringLiteral("ROOT/hash#tag/x") << QStringLiteral("ROOT/hash#tag");
        QTest::newRow("percent") << QStringLiteral("ROOT/100% sure/x") << QStringLiteral("ROOT/100% sure");
        QTest::newRow("question mark") << QStringLiteral("ROOT/what?/x") << QStringLiteral("ROOT/what?");
        QTest::newRow("non-ASCII") << QStringLiteral("ROOT/Grüße ünïcødé/x") << QStringLiteral("ROOT/Grüße ünïcødé");
        QTest::newRow("trailing separator") << QStringLiteral("ROOT/hash#tag/") << QStringLiteral("ROOT/hash#tag");
        QTest::newRow("missing folder") << QStringLiteral("ROOT/new #folder/x") << QStringLiteral("ROOT/new #folder");
        QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/");
    }

    void folderUrls()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        path.replace(QStringLiteral("ROOT"), m_root);
        folder.replace(QStringLiteral("ROOT"), m_root);

        const QUrl url = FileHelper().folderForFileName(path);
        QVERIFY(url.isValid());
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.scheme(), QStringLiteral("file"));
        QVERIFY(!url.hasQuery());
        QVERIFY(!url.hasFragment());
        QCOMPARE(url.toLocalFile(), folder);
        QCOMPARE(url, QUrl::fromLocalFile(folder));
        // Survives a round trip through its text, as QML passes it on.
        QCOMPARE(QUrl(url.toString()).toLocalFile(), folder);
    }

    // Text no file name can hold gives no folder, rather than one somewhere else.
    void unusablePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("NUL first") << QStringLiteral("\0:folder/file %20.txt");
        QTest::newRow("NUL inside") << QStringLiteral("ROOT/with space/a\0b/x");
        QTest::newRow("NUL in a name that \"..\" removes") << QStringLiteral(":.\0\0/..");
        QTest::newRow("NUL before an existing folder") << QStringLiteral("ROOT/a\0/../with space");
    }

    void unusablePaths()
    {
        QFETCH(QString, path);
        path.replace(QStringLiteral("ROOT"), m_root);
        const FileHelper helper;
        QTest::ignoreMessage(QtWarningMsg, "FileHelper: a file name with a NUL character names no folder");
        QCOMPARE(helper.folderForFileName(path), QUrl());
        QVERIFY(!helper.fileExists(path));
        QVERIFY(!helper.folderExists(path));
        QVERIFY(!helper.parentDirectoryExists(path));
    }

private:
    QTemporaryDir m_dir;
    QString m_root;
    QString m_savedCurrent;
};

QTEST_GUILESS_MAIN(TestFileHelper)
#include "tst_filehelper.moc"
