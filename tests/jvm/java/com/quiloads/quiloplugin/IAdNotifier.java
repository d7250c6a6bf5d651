package com.quiloads.quiloplugin;

/** Test double of the native ad SDK's listener interface. */
public interface IAdNotifier {
    void OnBannerHeight(int height);
    void OnAdLoaded(int network, int adUnitIndex);
    void OnAdFailedToLoad(int network, int adUnitIndex);
    void OnAdShowing(int network, int adUnitIndex);
    void OnAdShowError(int network, int adUnitIndex);
    void OnAdClosed(int network, int adUnitIndex);
    void OnAdLeavingApp(int network, int adUnitIndex);
    void OnAdStarted(int network, int adUnitIndex);
    void OnAdRewarded(int network, int adUnitIndex, String keyAdmob, String valueAdmob);
}
