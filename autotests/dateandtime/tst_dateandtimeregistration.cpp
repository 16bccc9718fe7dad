// The module's registration: the native-owned bridge singleton shared by every engine.
#include <androidintegration.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

namespace
{
// Each call builds a separate engine, owned by the caller, with the module's QML directory on its
// import path so that the org.noven.vantile.dateandtime import resolves. sharedSingleton needs two
// such engines to compare what each one sees.
std::unique_ptr<QQmlEngine> newEngine()
{
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral(VANTILE_QML_DIR));
    return engine;
}

// Prepends the QtQml and module imports to body and compiles the result under a qrc URL. On
// failure the component's errors are printed and null is returned, so callers check the pointer.
// The caller owns the created object.
QObject *create(QQmlEngine &engine, const QByteArray &body)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport org.noven.vantile.dateandtime 1.0\n" + body, QUrl(QStringLiteral("qrc:/test.qml")));
    QObject *object = component.create();
    if (!object)
        qWarning() << component.errorString();
    return object;
}

// The singleton is read through a property of a short-lived QtObject. Deleting that reader at
// return leaves the singleton alone, since the reader only points to it. Null comes back when the
// reader could not be made.
QObject *singleton(QQmlEngine &engine)
{
    std::unique_ptr<QObject> reader(create(engine, "QtObject { readonly property QtObject bridge: AndroidIntegration }"));
    return reader ? reader->property("bridge").value<QObject *>() : nullptr;
}
}

class DateAndTimeRegistrationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sharedSingleton()
    {
        auto first = newEngine();
        auto second = newEngine();
        // A QPointer clears itself if its object is deleted, and the check after first.reset()
        // relies on that. The second engine's pointer stays raw because it is only compared.
        QPointer<QObject> fromFirst = singleton(*first);
        QObject *fromSecond = singleton(*second);
        QVERIFY(fromFirst);
        QCOMPARE(fromFirst.data(), &VantileDateAndTime::AndroidIntegration::instance());
        QCOMPARE(fromSecond, fromFirst.data());
        // C++ ownership keeps either engine from deleting the object, whether through garbage
        // collection or through its own destruction.
        QCOMPARE(QJSEngine::objectOwnership(fromFirst), QJSEngine::CppOwnership);
        QCOMPARE(fromFirst->metaObject()->className(), "VantileDateAndTime::AndroidIntegration");

        // The first engine goes; the object stays and still answers the second.
        first.reset();
        QVERIFY(fromFirst);
        // Two Connections objects in the second engine record the date picker's result and count
        // timePickerReset. At completion the object also calls showDatePicker(0, true, "Reset") on
        // the singleton.
        std::unique_ptr<QObject> listener(
            create(*second,
                   "QtObject {\n"
                   "  id: listener\n"
                   "  property bool accepted\n"
                   "  property date picked\n"
                   "  property int resets\n"
                   "  property Connections connections: Connections {\n"
                   "    target: AndroidIntegration\n"
                   "    function onDatePickerFinished(accepted, date) { listener.accepted = accepted; listener.picked = date }\n"
                   "  }\n"
                   "  property Connections resetConnections: Connections {\n"
                   "    target: AndroidIntegration\n"
                   "    function onTimePickerReset() { listener.resets++ }\n"
                   "  }\n"
                   "  Component.onCompleted: AndroidIntegration.showDatePicker(0, true, \"Reset\")\n"
                   "}\n"));
        QVERIFY(listener);
        const QDateTime date = QDate(2024, 2, 29).startOfDay();
        // The signal is emitted from C++ on the same thread, so the QML handlers run before the
        // emit returns. The properties can therefore be compared right after, without an event
        // loop.
        Q_EMIT VantileDateAndTime::AndroidIntegration::instance().datePickerFinished(true, date);
        Q_EMIT VantileDateAndTime::AndroidIntegration::instance().timePickerReset();
        QCOMPARE(listener->property("accepted").toBool(), true);
        QCOMPARE(listener->property("picked").toDateTime(), date);
        QCOMPARE(listener->property("resets").toInt(), 1);
    }

    // All four native types at 1.0, the two enumerations by name.
    void types()
    {
        auto engine = newEngine();
        std::unique_ptr<QObject> object(
            create(*engine,
                   "QtObject {\n"
                   "  property var month: MonthModel {}\n"
                   "  property var year: YearModel {}\n"
                   "  property var pages: InfiniteCalendarViewModel {}\n"
                   "  property list<int> scales: [InfiniteCalendarViewModel.WeekScale, InfiniteCalendarViewModel.MonthScale,\n"
                   "      InfiniteCalendarViewModel.YearScale, InfiniteCalendarViewModel.DecadeScale]\n"
                   "  property list<int> roles: [InfiniteCalendarViewModel.StartDateRole, InfiniteCalendarViewModel.FirstDayOfMonthRole,\n"
                   "      InfiniteCalendarViewModel.SelectedMonthRole, InfiniteCalendarViewModel.SelectedYearRole]\n"
                   "}\n"));
        QVERIFY(object);
        // These three types report unqualified class names, while the bridge's class name includes
        // its namespace.
        QCOMPARE(object->property("month").value<QObject *>()->metaObject()->className(), "MonthModel");
        QCOMPARE(object->property("year").value<QObject *>()->metaObject()->className(), "YearModel");
        QCOMPARE(object->property("pages").value<QObject *>()->metaObject()->className(), "InfiniteCalendarViewModel");
        // The four scale values are expected to be 0 to 3, in the order week, month, year, decade.
        QCOMPARE(object->property("scales").value<QList<int>>(), (QList<int>{0, 1, 2, 3}));
        // Qt::UserRole is 256, so the four roles are expected at Qt::UserRole + 1 to Qt::UserRole
        // + 4.
        QCOMPARE(object->property("roles").value<QList<int>>(), (QList<int>{257, 258, 259, 260}));
    }
};

// A core application is enough here, because only QtQml objects and non-visual models are created.
QTEST_GUILESS_MAIN(DateAndTimeRegistrationTest)
#include "tst_dateandtimeregistration.moc"
