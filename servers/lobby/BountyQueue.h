#pragma once

#include <string>
#include <vector>

#include "servers/battle/BattleServer.h"

namespace Yoln::Servers {

/// The queue for the evening's bounty matches. Bots trickle in while a person waits; eight make a match.
class BountyQueue {
public:
    BountyQueue(World& world, Room& lobby, BattleServer& battles) : _world(world), _lobby(lobby), _battles(battles) {}

    /// Returns everyone in the queue. Throws `Refused` outside the window, or without the unlock or the stake.
    const std::vector<Entrant>& Join(const std::string& userId);
    void Leave(const std::string& userId);
    void Update();

private:
    bool IsQueued(const std::string& userId) const;
    bool CanPay(const Entrant& entrant) const;
    void Add(const Entrant& entrant);
    void StartMatch();

    World& _world;
    Room& _lobby;
    BattleServer& _battles;
    std::vector<Entrant> _queue;
    Time _nextStep;
};

}  // namespace Yoln::Servers
