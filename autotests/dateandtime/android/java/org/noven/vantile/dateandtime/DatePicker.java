package org.noven.vantile.dateandtime;

import android.app.Activity;

// Test stand-in for the Android date picker: records what it was given and answers, when a
// test asks, through the natives that the library registers.
public class DatePicker {
    public static int constructed;
    public static int shown;
    public static Activity lastActivity;
    public static long lastMillis;
    public static boolean lastResettable;
    public static String lastLabel;
    public static boolean throwOnShow;

    public DatePicker(Activity activity, long initialMillis, boolean resettable, String resetLabel) {
        constructed++;
        lastActivity = activity;
        lastMillis = initialMillis;
        lastResettable = resettable;
        lastLabel = resetLabel;
    }

    public void doShow() {
        shown++;
        if (throwOnShow) {
            throw new IllegalStateException("no window to show the picker in");
        }
    }

    private static native void dateSelected(int day, int month, int year);
    private static native void cancelled();
    private static native void reset();

    // Answers as the platform's dialog does: on a Java thread that is not the Qt one.
    public static Thread answerOnThread(int day, int month, int year) {
        Thread thread = new Thread(() -> dateSelected(day, month, year));
        thread.start();
        return thread;
    }
}
