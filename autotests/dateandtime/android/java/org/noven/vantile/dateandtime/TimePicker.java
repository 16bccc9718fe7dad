package org.noven.vantile.dateandtime;

import android.app.Activity;

// Test stand-in for the Android time picker: records what it was given and answers, when a
// test asks, through the natives that the library registers.
public class TimePicker {
    public static int constructed;
    public static int shown;
    public static Activity lastActivity;
    public static long lastMillis;
    public static boolean lastResettable;
    public static String lastLabel;
    public static boolean throwOnShow;

    public TimePicker(Activity activity, long initialMillis, boolean resettable, String resetLabel) {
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

    private static native void timeSelected(int hour, int minute);
    private static native void cancelled();
    private static native void reset();

    // Answers as the platform's dialog does: on a Java thread that is not the Qt one.
    public static Thread answerOnThread(int hour, int minute) {
        Thread thread = new Thread(() -> timeSelected(hour, minute));
        thread.start();
        return thread;
    }
}
