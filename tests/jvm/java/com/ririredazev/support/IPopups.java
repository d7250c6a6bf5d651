package com.ririredazev.support;

/** Test double of the native support library's dialog listener. */
public interface IPopups {
    void OnDialogEscape(String callBackParams);
    void OnDialogClickBut(int butIndex, String callBackParams);
    void OnAppTryExit(int result);
}
