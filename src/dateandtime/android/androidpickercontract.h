#pragma once

#include <QtGlobal>

#include <jni.h>

// The contract with the Java picker classes, shared by the Android and the host build: class
// paths, the constructor and show method, and the order of the constructor's arguments.
namespace VantileDateAndTime::PickerContract
{
inline constexpr char datePickerClass[] = "org/noven/vantile/dateandtime/DatePicker";
inline constexpr char timePickerClass[] = "org/noven/vantile/dateandtime/TimePicker";
// activity, initial value in milliseconds since the epoch, resettable, reset label
inline constexpr char constructorSignature[] = "(Landroid/app/Activity;JZLjava/lang/String;)V";
inline constexpr char showMethod[] = "doShow";
inline constexpr char showSignature[] = "()V";

// Calls construct(className, signature, arguments...) with the constructor's arguments in
// their order, converted to their Java types.
template<typename Construct, typename Activity, typename Label>
auto newPicker(Construct &&construct, const char *className, Activity activity, qint64 initialValue, bool resettable, Label label)
{
    return construct(className, constructorSignature, activity, static_cast<jlong>(initialValue), static_cast<jboolean>(resettable), label);
}
}
