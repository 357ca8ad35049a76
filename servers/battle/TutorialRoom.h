#pragma once

#include "servers/battle/BattleRoom.h"

namespace Yoln::Servers {

/// A new player's scripted battle: two turns against a bot that buys nothing, with rigged offers and no clock.
///
/// The client's script leads, through "Cmd_GuideCmd". The match stays in the buying phase of its third turn, where the
/// client shows its closing tip. Nobody is ever brought back into it.
class TutorialRoom final : public BattleRoom {
public:
    TutorialRoom(World& world, std::string name, const Entrant& pupil);

    void Update() override;
    bool IsAbandoned() const override;
    bool AwaitsReturnOf(const std::string&) const override { return false; }

private:
    /// The card that the offers are rigged to hold.
    enum class Promise { Nothing, Purple, GoldAfterThis, Gold };

    bool IsPhaseOver() const override;
    bool PicksEquipment() const override { return false; }
    std::vector<const CardRow*> DrawOffers(const Player& player) override;
    void ShopFor(Player&) override {}
    void Settle(Player&) override {}

    Object GuideCmd(const std::string& userId, const Object& params);

    Time _joinBy;
    Promise _promise = Promise::Nothing;
    /// The last turn whose fight has been asked for, and when that fight begins.
    int _startedTurn = 0;
    Time _fightTime;
    bool _rewarded = false;
};

}  // namespace Yoln::Servers
