// The Android date and time bridge driven by a Java VM of the test's own, with stand-ins for the
// Java picker classes. The test runs once with both classes and once without each of them
// (VANTILE_MISSING_PICKER names the one left out of the class path).
#include <androidintegration.h>

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <jni.h>

#include <memory>
#include <thread>

extern "C" jint JNI_OnLoad(JavaVM *vm, void *reserved);

using VantileDateAndTime::AndroidIntegration;

namespace
{
// JNI class names use slashes, so these are passed straight to FindClass.
constexpr char datePicker[] = "org/noven/vantile/dateandtime/DatePicker";
constexpr char timePicker[] = "org/noven/vantile/dateandtime/TimePicker";

// Set once by initTestCase. The environment belongs to the test's main thread, and every helper
// below uses it only from that thread.
JavaVM *vm = nullptr;
JNIEnv *env = nullptr;

QString missingPicker()
{
    return qEnvironmentVariable("VANTILE_MISSING_PICKER");
}

// Calls a static method of a picker class (its natives too); false when Java threw.
template<typename... Arguments>
bool callStatic(const char *className, const char *method, const char *signature, Arguments... arguments)
{
    // FindClass leaves an exception pending when the class is absent, and it must be cleared
    // before any further JNI call.
    const jclass javaClass = env->FindClass(className);
    if (!javaClass) {
        env->ExceptionClear();
        return false;
    }
    // A missing method also leaves an exception pending. The call is skipped, and the clear below
    // removes it, so the result is false whether the method is missing or the call threw.
    const jmethodID id = env->GetStaticMethodID(javaClass, method, signature);
    if (id)
        env->CallStaticVoidMethod(javaClass, id, arguments...);
    env->DeleteLocalRef(javaClass);
    const bool threw = env->ExceptionCheck();
    env->ExceptionClear();
    return id && !threw;
}

// Starts an answer on a Java thread and waits for that thread to end.
template<typename... Arguments>
void answerOnJavaThread(const char *className, const char *signature, Arguments... arguments)
{
    // The Java method starts a thread that answers and returns it. join() blocks until that thread
    // has finished, so its native callback has emitted before this returns, though queued
    // receivers still need the event loop.
    const jclass javaClass = env->FindClass(className);
    const jmethodID id = env->GetStaticMethodID(javaClass, "answerOnThread", signature);
    const jobject thread = env->CallStaticObjectMethod(javaClass, id, arguments...);
    const jclass threadClass = env->GetObjectClass(thread);
    env->CallVoidMethod(thread, env->GetMethodID(threadClass, "join", "()V"));
    env->DeleteLocalRef(threadClass);
    env->DeleteLocalRef(thread);
    env->DeleteLocalRef(javaClass);
}

// Snapshot of a picker class's static counters and of the arguments of the last picker it made.
struct Recorded {
    int constructed = 0;
    int shown = 0;
    bool activityIsNull = false;
    qint64 millis = 0;
    bool resettable = false;
    QString label;
};

// Each field is read fresh from the class, so the counts add up over the whole run, not per test
// function.
Recorded recorded(const char *className)
{
    Recorded result;
    const jclass javaClass = env->FindClass(className);
    result.constructed = env->GetStaticIntField(javaClass, env->GetStaticFieldID(javaClass, "constructed", "I"));
    result.shown = env->GetStaticIntField(javaClass, env->GetStaticFieldID(javaClass, "shown", "I"));
    const jobject activity =
        env->GetStaticObjectField(javaClass, env->GetStaticFieldID(javaClass, "lastActivity", "Landroid/app/Activity;"));
    result.activityIsNull = !activity;
    result.millis = env->GetStaticLongField(javaClass, env->GetStaticFieldID(javaClass, "lastMillis", "J"));
    result.resettable = env->GetStaticBooleanField(javaClass, env->GetStaticFieldID(javaClass, "lastResettable", "Z"));
    const auto label =
        static_cast<jstring>(env->GetStaticObjectField(javaClass, env->GetStaticFieldID(javaClass, "lastLabel", "Ljava/lang/String;")));
    // A null Java label leaves result.label as a null QString.
    if (label) {
        // Java strings are UTF-16, and GetStringLength counts UTF-16 units, so characters outside
        // the basic plane (such as the calendar symbol in show()) arrive intact.
        const jchar *characters = env->GetStringChars(label, nullptr);
        result.label = QString::fromUtf16(reinterpret_cast<const char16_t *>(characters), env->GetStringLength(label));
        env->ReleaseStringChars(label, characters);
        env->DeleteLocalRef(label);
    }
    if (activity)
        env->DeleteLocalRef(activity);
    env->DeleteLocalRef(javaClass);
    return result;
}

// While set, the class's show step throws; see showClearsJavaException.
void setThrowOnShow(const char *className, bool value)
{
    const jclass javaClass = env->FindClass(className);
    env->SetStaticBooleanField(javaClass, env->GetStaticFieldID(javaClass, "throwOnShow", "Z"), value);
    env->DeleteLocalRef(javaClass);
}

// Returns null and prints the QML errors when creation fails, so callers can simply QVERIFY the
// pointer.
std::unique_ptr<QObject> createQml(QQmlEngine &engine, const QByteArray &text)
{
    QQmlComponent component(&engine);
    component.setData(text, QUrl(QStringLiteral("qrc:/bridge.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errorString();
    return object;
}
}

// Qt Test runs private slots in declaration order, and the later functions rely on it:
// showBeforeLoading must run before onLoad, and show() before showClearsJavaException.
class AndroidIntegrationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The picker classes are found only on this class path. With VANTILE_MISSING_PICKER set,
        // it lacks one of them.
        const QByteArray classPath = "-Djava.class.path=" + qgetenv("VANTILE_PICKER_CLASSPATH");
        JavaVMOption options[] = {
            {const_cast<char *>(classPath.constData()), nullptr},
            // The VM leaves the process's signals to the test.
            {const_cast<char *>("-Xrs"), nullptr},
            {const_cast<char *>("-XX:+UseSerialGC"), nullptr},
            {const_cast<char *>("-XX:TieredStopAtLevel=1"), nullptr},
        };
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_8;
        arguments.nOptions = std::size(options);
        arguments.options = options;
        // JNI_CreateJavaVM fills both vm and env for the calling thread. classPath and options
        // only need to outlive this call.
        QCOMPARE(JNI_CreateJavaVM(&vm, reinterpret_cast<void **>(&env), &arguments), JNI_OK);
    }

    void members()
    {
        const QMetaObject &meta = AndroidIntegration::staticMetaObject;
        QCOMPARE(meta.className(), "VantileDateAndTime::AndroidIntegration");
        // The bridge has no properties of its own; offsets skip everything inherited from QObject.
        QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 0);
        QStringList members;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            QStringList names;
            for (const QByteArray &name : method.parameterNames())
                names << QString::fromLatin1(name);
            // Entries follow declaration order. A method without parameters joins an empty name
            // list, so "signal datePickerReset() " keeps its trailing space.
            members << QStringLiteral("%1 %2 %3")
                           .arg(method.methodType() == QMetaMethod::Signal ? "signal" : "invokable",
                                QString::fromLatin1(method.methodSignature()), names.join(u','));
        }
        QCOMPARE(members,
                 (QStringList{
                     "signal datePickerFinished(bool,QDateTime) accepted,date",
                     "signal timePickerFinished(bool,QDateTime) accepted,time",
                     "signal datePickerReset() ",
                     "signal timePickerReset() ",
                     "invokable showDatePicker(qlonglong,bool,QString) initialDate,resettable,resetLabel",
                     "invokable showTimePicker(qlonglong,bool,QString) initialTime,resettable,resetLabel",
                 }));
    }

    // Before the VM has loaded the library there is no VM to show through.
    void showBeforeLoading()
    {
        // Runs before onLoad, so JNI_OnLoad has not been called yet.
        if (!missingPicker().isEmpty())
            QSKIP("needs both picker classes");
        QSignalSpy finished(&AndroidIntegration::instance(), &AndroidIntegration::datePickerFinished);
        AndroidIntegration::instance().showDatePicker(0, false, QString());
        // No picker was made, and nothing answered.
        QCOMPARE(recorded(datePicker).constructed, 0);
        QCOMPARE(finished.count(), 0);
    }

    void onLoadWithoutEnvironment()
    {
        jint result = 0;
        QTest::ignoreMessage(QtWarningMsg, "Failed to get JNI environment.");
        // A new std::thread is not attached to the VM, so it has no JNI environment; the warning
        // and -1 are expected for that case.
        std::thread detached([&result] {
            result = JNI_OnLoad(vm, nullptr);
        });
        detached.join();
        QCOMPARE(result, -1);
    }

    void onLoad()
    {
        const QString missing = missingPicker();
        if (!missing.isEmpty()) {
            // Refused, and refused again on a second try.
            for (int attempt = 0; attempt < 2; ++attempt) {
                // The warning must appear on every attempt. A failed load is not remembered as
                // done.
                QTest::ignoreMessage(QtWarningMsg, "Failed to register native functions.");
                QCOMPARE(JNI_OnLoad(vm, nullptr), -1);
            }
            if (missing == QLatin1String("DatePicker")) {
                // The time picker was never tried: its natives are not there.
                QVERIFY(!callStatic(timePicker, "cancelled", "()V"));
                QVERIFY(!callStatic(timePicker, "reset", "()V"));
            }
            // Nothing to show through.
            AndroidIntegration::instance().showTimePicker(0, false, QString());
            // When the time picker class itself is the missing one, its counters cannot be read,
            // so this check is made only when the date picker is absent.
            if (missing == QLatin1String("DatePicker"))
                QCOMPARE(recorded(timePicker).constructed, 0);
            return;
        }
        // The first successful load and a repeated one are expected to return different values.
        QCOMPARE(JNI_OnLoad(vm, nullptr), 0x10004);
        QCOMPARE(JNI_OnLoad(vm, nullptr), 0x10006);
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QList<int>>("arguments");
        QTest::addColumn<QString>("expected");
        const QDateTime lateToday(QDate::currentDate(), QTime(23, 59));
        // Date arguments are day, month and year; 29 February 2024 exists because 2024 is a leap
        // year. The expected text uses the same format as the finished lambda in answers().
        QTest::newRow("date") << QByteArray(datePicker) << QByteArray("dateSelected") << QList<int>{29, 2, 2024}
                              << "finished true " + QDate(2024, 2, 29).startOfDay().toString(Qt::ISODateWithMs) + " local";
        // Impossible dates are expected to arrive as finished(false) with an invalid QDateTime,
        // not as an error.
        QTest::newRow("31 February") << QByteArray(datePicker) << QByteArray("dateSelected") << QList<int>{31, 2, 2024}
                                     << "finished false invalid";
        QTest::newRow("month 13") << QByteArray(datePicker) << QByteArray("dateSelected") << QList<int>{1, 13, 2024}
                                  << "finished false invalid";
        QTest::newRow("date cancelled") << QByteArray(datePicker) << QByteArray("cancelled") << QList<int>{} << "finished false invalid";
        QTest::newRow("date reset") << QByteArray(datePicker) << QByteArray("reset") << QList<int>{} << "reset";
        // Time arguments are hour and minute, placed on today's date. Hour 24 is rejected, while
        // 0:00 gives the start of today.
        QTest::newRow("time") << QByteArray(timePicker) << QByteArray("timeSelected") << QList<int>{23, 59}
                              << "finished true " + lateToday.toString(Qt::ISODateWithMs) + " local";
        QTest::newRow("midnight") << QByteArray(timePicker) << QByteArray("timeSelected") << QList<int>{0, 0}
                                  << "finished true " + QDate::currentDate().startOfDay().toString(Qt::ISODateWithMs) + " local";
        QTest::newRow("hour 24") << QByteArray(timePicker) << QByteArray("timeSelected") << QList<int>{24, 0} << "finished false invalid";
        QTest::newRow("time cancelled") << QByteArray(timePicker) << QByteArray("cancelled") << QList<int>{} << "finished false invalid";
        QTest::newRow("time reset") << QByteArray(timePicker) << QByteArray("reset") << QList<int>{} << "reset";
    }

    // One signal per answer, and only the signal of the picker that answered.
    void answers()
    {
        if (!missingPicker().isEmpty())
            QSKIP("needs both picker classes");
        QFETCH(QByteArray, className);
        QFETCH(QByteArray, method);
        QFETCH(QList<int>, arguments);
        QFETCH(QString, expected);
        AndroidIntegration &bridge = AndroidIntegration::instance();
        QStringList events;
        const bool date = className == datePicker;
        // Connections made with this local context end with the row, so handlers from earlier rows
        // do not pile up on the singleton.
        QObject context;
        const auto finished = [&events](bool accepted, const QDateTime &value) {
            const QString local = value.timeSpec() == Qt::LocalTime ? QStringLiteral(" local") : QString();
            events << QStringLiteral("finished %1 %2")
                          .arg(accepted ? "true" : "false",
                               value.isValid() ? value.toString(Qt::ISODateWithMs) + local : QStringLiteral("invalid"));
        };
        const auto reset = [&events] {
            events << QStringLiteral("reset");
        };
        const auto other = [&events] {
            events << QStringLiteral("the other picker");
        };
        connect(&bridge, date ? &AndroidIntegration::datePickerFinished : &AndroidIntegration::timePickerFinished, &context, finished);
        connect(&bridge, date ? &AndroidIntegration::datePickerReset : &AndroidIntegration::timePickerReset, &context, reset);
        // The other picker's signals are also recorded. Any cross-emission shows up as an extra
        // event and fails the comparison.
        connect(&bridge, date ? &AndroidIntegration::timePickerFinished : &AndroidIntegration::datePickerFinished, &context, other);
        connect(&bridge, date ? &AndroidIntegration::timePickerReset : &AndroidIntegration::datePickerReset, &context, other);

        QString signature = QStringLiteral("(%1)V").arg(QString(arguments.size(), u'I'));
        bool called = false;
        // The variadic callStatic needs its argument count at compile time, so each row length
        // gets its own call. The default case covers the three date arguments.
        switch (arguments.size()) {
        case 0:
            called = callStatic(className.constData(), method.constData(), "()V");
            break;
        case 2:
            called = callStatic(className.constData(), method.constData(), qPrintable(signature), jint(arguments[0]), jint(arguments[1]));
            break;
        default:
            called = callStatic(className.constData(), method.constData(), qPrintable(signature), jint(arguments[0]), jint(arguments[1]),
                                jint(arguments[2]));
        }
        QVERIFY(called);
        // The events are checked straight after the call, so the answer is expected to be emitted
        // during it, from this thread.
        QCOMPARE(events, QStringList{expected});
    }

    // Answers come on a Java thread; receivers in the GUI thread get them queued, QML ones too,
    // written as the form card's date and time row does.
    void answersFromJavaThread()
    {
        if (!missingPicker().isEmpty())
            QSKIP("needs both picker classes");
        AndroidIntegration &bridge = AndroidIntegration::instance();
        QThread *emitting = nullptr;
        // The direct connection runs in the emitting thread and records which thread that is.
        connect(
            &bridge, &AndroidIntegration::datePickerFinished, this,
            [&emitting] {
                emitting = QThread::currentThread();
            },
            Qt::DirectConnection);
        QThread *receiving = nullptr;
        QDateTime received;
        QObject context;
        // This receiver lives in the GUI thread and uses the default connection, so an emission
        // from the Java thread reaches it queued. The QTRY below lets the event loop deliver it.
        connect(&bridge, &AndroidIntegration::datePickerFinished, &context, [&](bool, const QDateTime &date) {
            receiving = QThread::currentThread();
            received = date;
        });

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        // In JavaScript, months count from zero, so new Date(2026, 0, 31, 14, 30) is 31 January at
        // 14:30. Each Connections turns itself off after one answer by clearing its target. The
        // date handler replaces only the date, and the time handler replaces only hours and
        // minutes.
        const auto row = createQml(engine, R"(
            import QtQuick
            import org.noven.vantile.dateandtime as DateTime
            Item {
                id: row
                property date value: new Date(2026, 0, 31, 14, 30)
                property bool datePickerActive: true
                property bool timePickerActive: true
                Connections {
                    target: row.datePickerActive ? DateTime.AndroidIntegration : null
                    ignoreUnknownSignals: true
                    function onDatePickerFinished(accepted, newDate) {
                        row.datePickerActive = false
                        if (!accepted)
                            return
                        const value = new Date(row.value)
                        value.setFullYear(newDate.getFullYear(), newDate.getMonth(), newDate.getDate())
                        row.value = value
                    }
                }
                Connections {
                    target: row.timePickerActive ? DateTime.AndroidIntegration : null
                    ignoreUnknownSignals: true
                    function onTimePickerFinished(accepted, newDate) {
                        row.timePickerActive = false
                        if (!accepted)
                            return
                        const value = new Date(row.value)
                        value.setHours(newDate.getHours(), newDate.getMinutes())
                        row.value = value
                    }
                }
            })");
        QVERIFY(row);

        // Day 15, month 2, year 2026. The row keeps its 14:30 and becomes 15 February 2026 at
        // 14:30.
        answerOnJavaThread(datePicker, "(III)Ljava/lang/Thread;", jint(15), jint(2), jint(2026));
        QTRY_VERIFY(receiving);
        QVERIFY(emitting);
        QVERIFY(emitting != QThread::currentThread());
        QCOMPARE(receiving, QThread::currentThread());
        QCOMPARE(received, QDate(2026, 2, 15).startOfDay());
        QTRY_COMPARE(row->property("datePickerActive").toBool(), false);
        QCOMPARE(row->property("value").toDateTime(), QDateTime(QDate(2026, 2, 15), QTime(14, 30)));

        // 8:05 replaces the time and keeps the 15 February set by the date answer.
        answerOnJavaThread(timePicker, "(II)Ljava/lang/Thread;", jint(8), jint(5));
        QTRY_COMPARE(row->property("timePickerActive").toBool(), false);
        QCOMPARE(row->property("value").toDateTime(), QDateTime(QDate(2026, 2, 15), QTime(8, 5)));
    }

    // Each call makes a new picker with (null activity, milliseconds, flag, label) and shows
    // it once; nothing answers until the dialog does.
    void show()
    {
        if (!missingPicker().isEmpty())
            QSKIP("needs both picker classes");
        QSignalSpy dateFinished(&AndroidIntegration::instance(), &AndroidIntegration::datePickerFinished);
        QSignalSpy timeFinished(&AndroidIntegration::instance(), &AndroidIntegration::timePickerFinished);
        // The label mixes a Latin-1 letter with a character outside the basic plane, to check the
        // UTF-16 transfer both ways.
        const QString label = QStringLiteral("Zur\u00fccksetzen \U0001F5D3");
        // The milliseconds exceed the 32-bit range and must pass through unchanged, as must the
        // negative value below.
        AndroidIntegration::instance().showDatePicker(Q_INT64_C(4102444800123), true, label);
        Recorded date = recorded(datePicker);
        QCOMPARE(date.constructed, 1);
        QCOMPARE(date.shown, 1);
        QVERIFY(date.activityIsNull);
        QCOMPARE(date.millis, Q_INT64_C(4102444800123));
        QCOMPARE(date.resettable, true);
        QCOMPARE(date.label, label);
        AndroidIntegration::instance().showDatePicker(-86400000, false, QString());
        date = recorded(datePicker);
        QCOMPARE(date.constructed, 2);
        QCOMPARE(date.shown, 2);
        QCOMPARE(date.millis, -86400000);
        QCOMPARE(date.resettable, false);
        QCOMPARE(date.label, QString());

        AndroidIntegration::instance().showTimePicker(1000, true, QStringLiteral("Reset"));
        const Recorded time = recorded(timePicker);
        // No earlier test showed a time picker, so its counts start from one here.
        QCOMPARE(time.constructed, 1);
        QCOMPARE(time.shown, 1);
        QCOMPARE(time.label, QStringLiteral("Reset"));
        QCOMPARE(recorded(datePicker).constructed, 2);
        // Showing alone never answers.
        QCOMPARE(dateFinished.count(), 0);
        QCOMPARE(timeFinished.count(), 0);
    }

    void showClearsJavaException()
    {
        if (!missingPicker().isEmpty())
            QSKIP("needs both picker classes");
        setThrowOnShow(timePicker, true);
        // The Java show throws here, and the bridge is expected to leave no exception pending in
        // this thread's environment.
        AndroidIntegration::instance().showTimePicker(0, false, QString());
        QVERIFY(!env->ExceptionCheck());
        setThrowOnShow(timePicker, false);
        // The counter rose to 2 although show threw, after the single show in show().
        QCOMPARE(recorded(timePicker).shown, 2);
        // The runtime is still usable.
        AndroidIntegration::instance().showTimePicker(0, false, QString());
        QCOMPARE(recorded(timePicker).shown, 3);
    }

    void showFromQml()
    {
        if (!missingPicker().isEmpty())
            QSKIP("needs both picker classes");
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VANTILE_QML_DIR));
        const auto caller = createQml(engine, R"(
            import QtQml
            import org.noven.vantile.dateandtime
            QtObject {
                property date start: new Date(2026, 1, 3, 4, 5, 6, 789)
                Component.onCompleted: AndroidIntegration.showDatePicker(start.getTime(), true, "Reset")
            })");
        QVERIFY(caller);
        QCOMPARE(recorded(datePicker).millis, QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6, 789)).toMSecsSinceEpoch());
    }
};

QTEST_MAIN(AndroidIntegrationTest)
#include "tst_androidintegration.moc"
