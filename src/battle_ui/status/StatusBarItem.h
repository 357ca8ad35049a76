#pragma once

#include "battle/actors/HeroComponent.h"

namespace Yoln {

/// The hit points and mana of one hero as the status bars know them, kept for heroes out of view too.
struct StatusBarItem {
    explicit StatusBarItem(HeroComponent& hc)
        : HoldHero(hc), HeroId(hc.Vo->Id), HpTotal(hc.Vo->HpOnStart), HpCurrent(hc.Vo->Hp), MpCurrent(hc.Vo->Mp) {}

    /// The hero's present hit points become the maximum too.
    void SyncFrom(const HeroComponent& from) {
        HpTotal = HpCurrent = from.Vo->Hp;
        MpCurrent = from.Vo->Mp;
    }

    static constexpr float MpTotal = 100;

    Ref<HeroComponent> HoldHero;  ///< gone after the turn for a mirror, or a player who is out
    std::string HeroId;
    float HpTotal;
    float HpCurrent;
    float MpCurrent;
};

using StatusBarItemPtr = std::shared_ptr<StatusBarItem>;

}  // namespace Yoln
