#pragma once
// What every ad event tells its subscribers: which network, which kind of unit, which unit.

#include "plugin/common/AdUnitNetwork.h"
#include "plugin/common/AdUnitType.h"

namespace QPlugins::Common {

class EventParamsAd {
public:
    EventParamsAd(int network, AdUnitType type, int index)
        : m_adUnitNetwork(static_cast<AdUnitNetwork>(network)), m_adUnitType(type), m_adUnitIndex(index) {}

    AdUnitNetwork s_adUnitNetwork() const { return m_adUnitNetwork; }
    AdUnitType s_adUnitType() const { return m_adUnitType; }
    int s_adUnitIndex() const { return m_adUnitIndex; }  // as the native side numbers its units

private:
    AdUnitNetwork m_adUnitNetwork;
    AdUnitType m_adUnitType;
    int m_adUnitIndex;
};

}  // namespace QPlugins::Common
