/*
 * Opens the Java date and time picker classes and turns their answers into signals of the single
 * AndroidIntegration object. On Android it uses Qt's JNI wrappers and passes the application's
 * activity. A host build with VANTILE_HOST_JNI uses raw JNI through the Java runtime that
 * JNI_OnLoad stored, and passes a null activity. JNI_OnLoad must run first: it registers the
 * native callbacks on both picker classes, and until it succeeds the host build shows nothing.
 * Without either define, the show calls do nothing and no signal is ever emitted.
 */
#include "androidintegration.h"

#if defined(Q_OS_ANDROID) || defined(VANTILE_HOST_JNI)
#include "androidpickercontract.h"

#include <atomic>
#endif

#if defined(Q_OS_ANDROID)
#include <QJniEnvironment>
#include <QJniObject>
#include <QtCore/qcoreapplication_platform.h>
#endif

using namespace VantileDateAndTime;

AndroidIntegration &AndroidIntegration::instance()
{
    // A function-local static is built once, on the first call, and C++ makes that first
    // construction thread-safe; the object lives until the process exits.
    static AndroidIntegration integration;
    return integration;
}

#if defined(Q_OS_ANDROID) || defined(VANTILE_HOST_JNI)
namespace
{
// The Java runtime that loaded the library; the host build shows its pickers through it.
std::atomic<JavaVM *> javaVm = nullptr;
// Once set, a further JNI_OnLoad returns at once without registering again.
std::atomic<bool> nativesRegistered = false;

// The answers of the Java pickers. They run on the Java thread that delivers the answer.
void JNICALL dateSelected(JNIEnv *, jclass, jint day, jint month, jint year)
{
    // A day that does not exist is no answer: reported like a cancelled dialog, never as an
    // accepted invalid date.
    const QDate date(year, month, day);
    // The month is taken as 1 to 12, as QDate expects; day 31, month 2, year 2024 makes an invalid
    // date and takes this branch.
    if (!date.isValid()) {
        Q_EMIT AndroidIntegration::instance().datePickerFinished(false, QDateTime());
        return;
    }
    Q_EMIT AndroidIntegration::instance().datePickerFinished(true, date.startOfDay());
}

void JNICALL timeSelected(JNIEnv *, jclass, jint hour, jint minute)
{
    // Hours 0 to 23 and minutes 0 to 59 make a valid time; anything else is reported as a cancel.
    const QTime time(hour, minute);
    if (!time.isValid()) {
        Q_EMIT AndroidIntegration::instance().timePickerFinished(false, QDateTime());
        return;
    }
    // The time is placed on the local date of the moment the answer arrives.
    Q_EMIT AndroidIntegration::instance().timePickerFinished(true, QDateTime(QDate::currentDate(), time));
}

void JNICALL dateCancelled(JNIEnv *, jclass)
{
    Q_EMIT AndroidIntegration::instance().datePickerFinished(false, QDateTime());
}

void JNICALL timeCancelled(JNIEnv *, jclass)
{
    Q_EMIT AndroidIntegration::instance().timePickerFinished(false, QDateTime());
}

void JNICALL dateReset(JNIEnv *, jclass)
{
    Q_EMIT AndroidIntegration::instance().datePickerReset();
}

void JNICALL timeReset(JNIEnv *, jclass)
{
    Q_EMIT AndroidIntegration::instance().timePickerReset();
}

// The JDK's JNINativeMethod takes non-const names, Android's const ones.
template<typename Function>
JNINativeMethod native(const char *name, const char *signature, Function function)
{
    // The function pointer goes in as void *, the type the JNINativeMethod table holds.
    return {const_cast<char *>(name), const_cast<char *>(signature), reinterpret_cast<void *>(function)};
}

template<size_t N>
bool registerNatives(JNIEnv *env, const char *className, const JNINativeMethod (&methods)[N])
{
    // FindClass returns null with a Java exception pending; it is cleared so that later JNI calls
    // on this thread are allowed.
    const jclass javaClass = env->FindClass(className);
    if (!javaClass) {
        env->ExceptionClear();
        return false;
    }
    // N comes from the array's size, so the count passed always matches the table.
    const bool registered = env->RegisterNatives(javaClass, methods, N) == JNI_OK;
    if (!registered)
        env->ExceptionClear();
    env->DeleteLocalRef(javaClass);
    return registered;
}

#if defined(Q_OS_ANDROID)
void showPicker(const char *className, qint64 initialValue, bool resettable, const QString &resetLabel)
{
    const QJniObject label = QJniObject::fromString(resetLabel);
    // Qt 6.4 hands out the activity as a plain jobject.
    const QJniObject activity(QNativeInterface::QAndroidApplication::context());
    // Adapts QJniObject's constructor to the call shape newPicker() uses; the arguments arrive
    // already converted to jlong and jboolean.
    const auto construct = [](const char *javaClass, const char *signature, auto... arguments) {
        return QJniObject(javaClass, signature, arguments...);
    };
    QJniObject picker =
        PickerContract::newPicker(construct, className, activity.object(), initialValue, resettable, label.object<jstring>());
    // An invalid object means construction failed, for instance because the class or constructor
    // was not found; then doShow is not called.
    if (picker.isValid())
        picker.callMethod<void>(PickerContract::showMethod, PickerContract::showSignature);
    // Any exception from construction or doShow is printed and cleared, so that the next JNI call
    // on this thread does not run with one pending.
    QJniEnvironment().checkAndClearExceptions(QJniEnvironment::OutputMode::Verbose);
}
#else
// Off Android there is no activity: the picker gets null in its place.
void showPicker(const char *className, qint64 initialValue, bool resettable, const QString &resetLabel)
{
    JavaVM *vm = javaVm.load();
    JNIEnv *env = nullptr;
    // GetEnv succeeds only on a thread already attached to the Java runtime; on any other thread,
    // or before JNI_OnLoad stored the runtime, the call returns without showing anything.
    if (!vm || vm->GetEnv(reinterpret_cast<void **>(&env), JNI_VERSION_1_4) != JNI_OK)
        return;

    // From UTF-16: NewStringUTF takes modified UTF-8, which breaks characters outside the BMP.
    const jstring label = env->NewString(reinterpret_cast<const jchar *>(resetLabel.utf16()), resetLabel.size());
    // Returns a new local reference, or null when the class or constructor is missing; an
    // exception left pending then is cleared further down.
    const auto construct = [env](const char *javaClass, const char *signature, auto... arguments) -> jobject {
        const jclass pickerClass = env->FindClass(javaClass);
        if (!pickerClass)
            return nullptr;
        const jmethodID constructor = env->GetMethodID(pickerClass, "<init>", signature);
        const jobject object = constructor ? env->NewObject(pickerClass, constructor, arguments...) : nullptr;
        env->DeleteLocalRef(pickerClass);
        return object;
    };
    // jobject(nullptr) keeps the activity argument typed as an object, since a bare nullptr has
    // its own type.
    const jobject picker = PickerContract::newPicker(construct, className, jobject(nullptr), initialValue, resettable, label);
    if (picker) {
        const jclass pickerClass = env->GetObjectClass(picker);
        const jmethodID show = env->GetMethodID(pickerClass, PickerContract::showMethod, PickerContract::showSignature);
        if (show)
            env->CallVoidMethod(picker, show);
        env->DeleteLocalRef(pickerClass);
        env->DeleteLocalRef(picker);
    }
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    // NewString returns null when it fails, and then there is no reference to delete.
    if (label)
        env->DeleteLocalRef(label);
}
#endif
}

void AndroidIntegration::showDatePicker(qint64 initialDate, bool resettable, const QString &resetLabel)
{
    showPicker(PickerContract::datePickerClass, initialDate, resettable, resetLabel);
}

void AndroidIntegration::showTimePicker(qint64 initialTime, bool resettable, const QString &resetLabel)
{
    showPicker(PickerContract::timePickerClass, initialTime, resettable, resetLabel);
}

// The Java runtime calls this when it loads the library; a negative return makes that load fail.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM *vm, void *)
{
    if (nativesRegistered)
        return JNI_VERSION_1_6;

    JNIEnv *env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void **>(&env), JNI_VERSION_1_4) != JNI_OK) {
        qWarning("Failed to get JNI environment.");
        return -1;
    }

    // Both classes name their callbacks "cancelled" and "reset"; each table binds them to its own
    // C function. "(III)V" takes day, month and year in that order.
    static const JNINativeMethod dateNatives[] = {
        native("dateSelected", "(III)V", dateSelected),
        native("cancelled", "()V", dateCancelled),
        native("reset", "()V", dateReset),
    };
    static const JNINativeMethod timeNatives[] = {
        native("timeSelected", "(II)V", timeSelected),
        native("cancelled", "()V", timeCancelled),
        native("reset", "()V", timeReset),
    };
    // The time picker is not tried once the date picker failed.
    if (!registerNatives(env, PickerContract::datePickerClass, dateNatives)
        || !registerNatives(env, PickerContract::timePickerClass, timeNatives)) {
        qWarning("Failed to register native functions.");
        return -1;
    }
    // The runtime is stored only after both classes were registered, so the host showPicker()
    // stays a no-op after a failed load.
    javaVm = vm;
    nativesRegistered = true;
    return JNI_VERSION_1_4;
}
#else
// Without a Java runtime there is nothing to show.
void AndroidIntegration::showDatePicker(qint64, bool, const QString &)
{
}

// These keep the same signatures so that callers build everywhere.
void AndroidIntegration::showTimePicker(qint64, bool, const QString &)
{
}
#endif
