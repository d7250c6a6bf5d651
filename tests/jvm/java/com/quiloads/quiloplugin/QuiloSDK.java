package com.quiloads.quiloplugin;

import android.app.Activity;
import org.tidyhouse.test.Recorder;

/**
 * Test double of the native ad SDK: records every call with its argument types and values, keeps
 * the listeners it is given, and lets the test make their callbacks as the SDK would.
 */
public final class QuiloSDK {
    private final IAdNotifier[] listeners = new IAdNotifier[4];
    private String failing = "";

    private QuiloSDK() {}

    public static QuiloSDK getInstance(Activity activity, String accountId, boolean isTest) {
        Recorder.record("QuiloSDK.getInstance", activity, accountId, isTest);
        if ("throw".equals(accountId)) throw new IllegalArgumentException("test: no SDK for this account");
        return new QuiloSDK();
    }

    private void call(String method, Object... args) {
        Recorder.record("QuiloSDK." + method, args);
        if (failing.equals(method)) throw new IllegalStateException("test: " + method + " failed");
    }

    public void Start() { call("Start"); }
    public void Stop() { call("Stop"); }
    public void OnApplicationPause(boolean isPause) { call("OnApplicationPause", isPause); }

    public void AddNetwork(int network, String appId, String[] banner, String[] interstitial, String[] rewarded,
                           String[] nativeUnits) {
        call("AddNetwork", network, appId, banner, interstitial, rewarded, nativeUnits);
    }

    public void SetNotifiers(IAdNotifier banner, IAdNotifier interstitial, IAdNotifier reward, IAdNotifier nativeAd) {
        call("SetNotifiers", banner, interstitial, reward, nativeAd);
        listeners[0] = banner;
        listeners[1] = interstitial;
        listeners[2] = reward;
        listeners[3] = nativeAd;
    }

    public void SetGravity(int gravity) { call("SetGravity", gravity); }
    public void SetBackground(boolean show) { call("SetBackground", show); }
    public void SetBackgroundColor(String color) { call("SetBackgroundColor", color); }
    public void ShowBanner() { call("ShowBanner"); }
    public void HideBanner() { call("HideBanner"); }
    public void ShowInterstitial() { call("ShowInterstitial"); }
    public void SetInterstitialPeriod(int period) { call("SetInterstitialPeriod", period); }
    public void ShowRewarded() { call("ShowRewarded"); }

    // ---- for the tests ----

    /** The next calls of this method throw IllegalStateException. */
    public void failOn(String method) { failing = method; }

    public IAdNotifier listener(int slot) { return listeners[slot]; }

    /** Makes the callback `method` (network, index) on the listener in `slot`. */
    public void fire(int slot, String method, int network, int index) {
        IAdNotifier l = listeners[slot];
        switch (method) {
            case "OnAdLoaded": l.OnAdLoaded(network, index); break;
            case "OnAdFailedToLoad": l.OnAdFailedToLoad(network, index); break;
            case "OnAdShowing": l.OnAdShowing(network, index); break;
            case "OnAdShowError": l.OnAdShowError(network, index); break;
            case "OnAdClosed": l.OnAdClosed(network, index); break;
            case "OnAdLeavingApp": l.OnAdLeavingApp(network, index); break;
            case "OnAdStarted": l.OnAdStarted(network, index); break;
            default: throw new IllegalArgumentException("test: no callback " + method);
        }
    }

    public void fireRewarded(int slot, int network, int index, String key, String value) {
        listeners[slot].OnAdRewarded(network, index, key, value);
    }

    public void fireBannerHeight(int slot, int height) { listeners[slot].OnBannerHeight(height); }

    /** `count` loaded callbacks on one listener, from one Java call. */
    public void fireMany(int slot, int count) {
        for (int i = 0; i < count; ++i) listeners[slot].OnAdLoaded(1, i);
    }
}
