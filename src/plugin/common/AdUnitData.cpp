/*
 * Holds the advertising settings as separate strings and hands them out grouped by network and
 * kind of unit. Fields ties each string to a text name, and the getters build their lists afresh
 * from the current values at every call. Callers get copies, so changing a returned list leaves
 * the component as it was.
 */
#include "plugin/common/AdUnitData.h"

namespace QPlugins::Common {

// The names are plain text, so renaming a member does not change them; a new setting needs its own
// line here to be listed.
void AdUnitData::Fields(engine::FieldList& f) {
    f("m_admobBannerLow", m_admobBannerLow);
    f("m_admobBannerMedium", m_admobBannerMedium);
    f("m_admobBannerHigh", m_admobBannerHigh);
    f("m_admobInterstitialLow", m_admobInterstitialLow);
    f("m_admobInterstitialMedium", m_admobInterstitialMedium);
    f("m_admobInterstitialHigh", m_admobInterstitialHigh);
    f("m_admobReward", m_admobReward);
    f("m_facebookBannerLow", m_facebookBannerLow);
    f("m_facebookBannerMedium", m_facebookBannerMedium);
    f("m_facebookBannerHigh", m_facebookBannerHigh);
    f("m_facebookInterstitialLow", m_facebookInterstitialLow);
    f("m_facebookInterstitialMedium", m_facebookInterstitialMedium);
    f("m_facebookInterstitialHigh", m_facebookInterstitialHigh);
    f("m_vexelIdAdsStore", m_vexelIdAdsStore);
    f("m_chartboostIdApp", m_chartboostIdApp);
    f("m_chartboostSignature", m_chartboostSignature);
    f("m_storeIdentifier", m_storeIdentifier);
}

std::vector<std::string> AdUnitData::GetAdmobBanner() { return {m_admobBannerLow, m_admobBannerMedium, m_admobBannerHigh}; }

// The position carries the tier: 0 low, 1 medium, 2 high. An id that is not set stays as an empty
// string in its place, so the others do not shift.
std::vector<std::string> AdUnitData::GetAdmobInterstitial() {
    return {m_admobInterstitialLow, m_admobInterstitialMedium, m_admobInterstitialHigh};
}

// Rewards have a single id and no tiers, so the list has one element.
std::vector<std::string> AdUnitData::GetAdmobReward() { return {m_admobReward}; }
std::vector<std::string> AdUnitData::GetAdmobNative() { return {""}; }

std::vector<std::string> AdUnitData::GetFacebookBanner() {
    return {m_facebookBannerLow, m_facebookBannerMedium, m_facebookBannerHigh};
}

std::vector<std::string> AdUnitData::GetFacebookInterstitial() {
    return {m_facebookInterstitialLow, m_facebookInterstitialMedium, m_facebookInterstitialHigh};
}

std::string AdUnitData::GetVexelAdsStore() { return m_vexelIdAdsStore; }
std::string AdUnitData::GetChartboostIdApp() { return m_chartboostIdApp; }
std::string AdUnitData::GetChartboostSignature() { return m_chartboostSignature; }
std::string AdUnitData::GetStoreIdentifier() { return m_storeIdentifier; }

void AdUnitData::SetStoreIdentifier(const std::string& _storeIdentifier) { m_storeIdentifier = _storeIdentifier; }

}  // namespace QPlugins::Common
