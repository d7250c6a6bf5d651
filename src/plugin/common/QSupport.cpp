/*
 * Passes interstitial requests on to QManager while m_isAds is true; AdsHide(true) clears it and
 * hides the banner.
 */
#include "plugin/common/QSupport.h"

#include "plugin/common/QManager.h"

namespace QPlugins::Common {

void QSupport::InterstitialShow() {
    if (m_isAds) QManager::InterstitialShow();
}

void QSupport::AdsHide(bool _isOpen) {
    // False is ignored; it does not turn ads back on.
    if (!_isOpen) return;
    m_isAds = false;
    QManager::BannerHide();
}

}  // namespace QPlugins::Common
