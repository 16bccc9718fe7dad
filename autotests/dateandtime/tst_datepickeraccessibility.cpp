// The date picker's heading segments as accessible dials, read and written through Qt's
// accessibility interface.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace
{
// Walks the whole item tree depth first, visiting each parent before its descendants. It keeps
// every item whose accessible interface has the Dial role, and the search also continues below a
// dial.
QList<QQuickItem *> dialItems(QQuickItem *item)
{
    QList<QQuickItem *> result;
    for (QQuickItem *child : item->childItems()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(child);
        if (accessible && accessible->role() == QAccessible::Dial)
            result << child;
        result << dialItems(child);
    }
    return result;
}
}

class DatePickerAccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The day dial runs from 10, the minimum's day in March 2026, to 31, the length of March;
    // writing 12 selects 12 March. Writing 4 to the month dial moves 31 March to 30 April, the
    // last day of that month. The year dial ends at 2027, the maximum's year, and writing 2027
    // keeps 31 March.
    void dials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("written");
        QTest::addColumn<QDate>("selected");
        // Selected 31 March 2026, minimum 10 March 2026, maximum 20 November 2027.
        QTest::newRow("day") << "Day" << 31.0 << 10.0 << 31.0 << 12.0 << QDate(2026, 3, 12);
        QTest::newRow("month") << "Month" << 3.0 << 3.0 << 12.0 << 4.0 << QDate(2026, 4, 30);
        QTest::newRow("year") << "Year" << 2026.0 << 2026.0 << 2027.0 << 2027.0 << QDate(2027, 3, 31);
    }

    void dials()
    {
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, written);
        QFETCH(QDate, selected);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QQmlComponent component(&engine);
        // JavaScript Date months count from 0, so 2 is March and 10 is November.
        component.setData("import QtQuick\nimport org.noven.vantile.dateandtime\n"
                          "DatePicker { width: 400; height: 500\n"
                          "  selectedDate: new Date(2026, 2, 31)\n"
                          "  minimumDate: new Date(2026, 2, 10)\n"
                          "  maximumDate: new Date(2027, 10, 20) }\n",
                          QUrl(QStringLiteral("qrc:/picker.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *picker = qobject_cast<QQuickItem *>(object.get());
        QQuickWindow window;
        picker->setParentItem(window.contentItem());

        QAccessibleInterface *dial = nullptr;
        // Dials are matched by their accessible name; when several share a name, the last one
        // found is used.
        for (QQuickItem *item : dialItems(picker)) {
            QAccessibleInterface *candidate = QAccessible::queryAccessibleInterface(item);
            if (candidate->text(QAccessible::Name) == name)
                dial = candidate;
        }
        QVERIFY(dial);
        QAccessibleValueInterface *values = dial->valueInterface();
        QVERIFY(values);
        QCOMPARE(values->currentValue().toDouble(), value);
        QCOMPARE(values->minimumValue().toDouble(), minimum);
        QCOMPARE(values->maximumValue().toDouble(), maximum);
        QCOMPARE(values->minimumStepSize().toDouble(), 1.0);
        // The written value must change the picker's selectedDate, and the dial must then report
        // that value.
        values->setCurrentValue(written);
        QCOMPARE(picker->property("selectedDate").toDateTime().date(), selected);
        QCOMPARE(values->currentValue().toDouble(), written);
    }
};

// QTEST_MAIN makes a GUI application, which a QQuickWindow needs.
QTEST_MAIN(DatePickerAccessibilityTest)
#include "tst_datepickeraccessibility.moc"
