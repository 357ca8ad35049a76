#pragma once

#include "core/MonoSingleton.h"

namespace Yoln {

struct CardBase;

/// The tutorial's controller. Its progress is kept with the account; the phase in force is kept here, for this run.
class GuideMgr final : public MonoSingleton<GuideMgr> {
public:
    /// Whether the account has yet to begin the tutorial.
    bool IsNewUser() const;
    /// Takes the phase from the type of the battle room just joined. An unknown type changes nothing.
    void SyncFromRoomType(int roomType);
    /// True only the first time that it is asked during the scripted battle.
    bool IsFirstShowStatusBarInBattle();
    /// The player has tapped the frame that introduces the store.
    void ShowYysxCardTip();
    /// The store is about to send the purchase of that card.
    void BuyACard(const CardBase& card);

    bool IsGuide = false;             ///< the scripted battle is on
    bool IsFirstBattle = false;       ///< the guided first match is on
    bool IsGuideUpgradeHero = false;  ///< the hero-upgrade step is on

private:
    bool _showedStatusBarInBattle = false;
};

}  // namespace Yoln
