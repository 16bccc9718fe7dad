// Documents importing QtQuick.Controls load while the Controls style is one of the names the set
// uses but that has no real style here (QT_QUICK_CONTROLS_STYLE is set by the test).
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTest>

class StyleStubTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlsLoad()
    {
        QVERIFY(qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE").startsWith(QLatin1String("org.noven.")));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData("import QtQuick.Controls\nButton { text: \"Ok\" }", QUrl());
        QScopedPointer<QObject> button(component.create());
        QVERIFY2(button, qPrintable(component.errorString()));
        QCOMPARE(QQuickStyle::name(), qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE"));
        QVERIFY(button->property("implicitWidth").toReal() > 0);
    }
};

QTEST_MAIN(StyleStubTest)

#include "tst_stylestubs.moc"
