/*
 * Checks that NColorSchemeManager::instance() returns the same non-null object on repeated calls,
 * and that it is a child of the application object, so it is deleted along with the application.
 */
#include <ncolorschememanager.h>

#include <QCoreApplication>
#include <QTest>

class TinctureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneManagerOwnedByTheApplication()
    {
        NColorSchemeManager *manager = NColorSchemeManager::instance();
        QVERIFY(manager);
        QCOMPARE(NColorSchemeManager::instance(), manager);
        QCOMPARE(manager->parent(), QCoreApplication::instance());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TinctureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tincture.moc"
