#pragma once
// A class-wide switch in front of the facade's interstitials: once ads are hidden for good,
// interstitial requests through here are dropped.

namespace QPlugins::Common {

class QSupport {
public:
    QSupport() = delete;

    static inline bool m_isAds = true;

    static void InterstitialShow();
    static void AdsHide(bool _isOpen);
};

}  // namespace QPlugins::Common
