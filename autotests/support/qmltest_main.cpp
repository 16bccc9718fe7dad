// Runner for every Qt Quick Test suite of the tree.
#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest/quicktest.h>

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(VANTILE_QML_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("vantileStyle"),
                                                  qEnvironmentVariable("VANTILE_TEST_STYLE", QStringLiteral("default")));
    }
};

int main(int argc, char **argv)
{
    // Configuration written by the code under test goes to a throw-away test location.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("vantile-tests"));
    app.setApplicationName(QStringLiteral("vantile-qmltest"));
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "vantile", nullptr, &setup);
}

#include "qmltest_main.moc"
