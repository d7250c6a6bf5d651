package com.ririredazev.support;

import android.app.Activity;
import org.tidyhouse.test.Recorder;

/**
 * Test double of the native support library: records every call with its argument types and
 * values and answers dialogs through its listener when the test says so.
 */
public final class Support {
    private static Support last;
    private final IPopups listener;
    private String lastParams = "";

    public Support(Activity activity, IPopups listener) {
        Recorder.record("Support.<init>", activity, listener);
        this.listener = listener;
        last = this;
    }

    public void ToastShow(int showTime, String message) { Recorder.record("Support.ToastShow", showTime, message); }

    public void ShowPopups(String callBackParams, String title, String mess, String butYes) {
        Recorder.record("Support.ShowPopups", callBackParams, title, mess, butYes);
        lastParams = callBackParams;
    }

    public void ShowPopups(String callBackParams, String title, String mess, String butYes, String butNo) {
        Recorder.record("Support.ShowPopups", callBackParams, title, mess, butYes, butNo);
        lastParams = callBackParams;
    }

    public void ShowPopups(String callBackParams, String title, String mess, String butYes, String butNo,
                           String butLaiter) {
        Recorder.record("Support.ShowPopups", callBackParams, title, mess, butYes, butNo, butLaiter);
        lastParams = callBackParams;
    }

    public void ShowAppTryExit(int language) { Recorder.record("Support.ShowAppTryExit", language); }

    // ---- for the tests: the dialog's answers, with the params of the last dialog shown ----

    public static Support last() { return last; }
    public void answerEscape() { listener.OnDialogEscape(lastParams); }
    public void answerClick(int butIndex) { listener.OnDialogClickBut(butIndex, lastParams); }
    public void answerTryExit(int result) { listener.OnAppTryExit(result); }
}
