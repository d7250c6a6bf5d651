/*
 * Joins the settings interface to the engine's component type, so that one object can sit in a
 * scene and also answer as IAdUnitData. The getters are implemented once here from the stored
 * strings. The three link builders are left pure, so only a subclass that supplies them can be
 * created.
 */
#pragma once
// The plugin's advertising settings as a scene component, one subclass per platform, which
// also knows the app's store identifier and builds its store and site links.

#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"
#include "plugin/common/IAdUnitData.h"

namespace QPlugins::Common {

class AdUnitData : public engine::Component, public IAdUnitData {
public:
    // Each id is a field of its own; the getters put low, medium and high together in that order.
    std::string m_admobBannerLow, m_admobBannerMedium, m_admobBannerHigh;
    std::string m_admobInterstitialLow, m_admobInterstitialMedium, m_admobInterstitialHigh;
    std::string m_admobReward;
    std::string m_facebookBannerLow, m_facebookBannerMedium, m_facebookBannerHigh;
    std::string m_facebookInterstitialLow, m_facebookInterstitialMedium, m_facebookInterstitialHigh;
    std::string m_vexelIdAdsStore;
    std::string m_chartboostIdApp;
    std::string m_chartboostSignature;
    std::string m_storeIdentifier;

    void Fields(engine::FieldList& f) override;

    std::vector<std::string> GetAdmobBanner() override;
    std::vector<std::string> GetAdmobInterstitial() override;
    std::vector<std::string> GetAdmobReward() override;
    std::vector<std::string> GetAdmobNative() override;
    std::vector<std::string> GetFacebookBanner() override;
    std::vector<std::string> GetFacebookInterstitial() override;
    std::string GetVexelAdsStore() override;
    std::string GetChartboostIdApp() override;
    std::string GetChartboostSignature() override;
    std::string GetStoreIdentifier() override;

    // Unlike the getters above, these are not part of IAdUnitData, so they can be reached only
    // through this class or its subclasses.
    virtual std::string GetUrlSite() = 0;
    virtual std::string GetUrlRate() = 0;
    virtual std::string GetUrlMoreGames() = 0;

protected:
    // Protected, so outside code cannot call it, while a subclass can replace the identifier.
    void SetStoreIdentifier(const std::string& _storeIdentifier);
};

}  // namespace QPlugins::Common
