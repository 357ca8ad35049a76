#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Yoln {

/// The account's standing in battles.
struct HomeBattleVO {
    std::string user_id;
    int crown = 0;  ///< negative while rank tiers are locked
    int won = 0;
    int lost = 0;
    int winning_streak = 0;
    int last_winning_streak = 0;  ///< the streak that the last defeat ended
    int status = 0;
    std::string room_id;    ///< the battle room that the account is still in; empty for none
    std::string team_code;  ///< the code, then ',' and the leader's user id
    int role = 0;           ///< a role of `TeamVo`
    std::string scene;      ///< id of the unlocked `MainLineExt` row
    int room_size = 0;
    int lightning = 0;  ///< chest energy
    int use_box_voucher = 0;
    std::string ad_code;  ///< the ranking's region
    std::string ad_name;
    int champion = 0;  ///< first places
    int ranking = 0;

    int BattleCount() const;
    /// From 0 to 1.
    float WonPercentage() const;
    /// The chest energy that the winning streak adds.
    int GetOpenBoxExLighting() const;
    int GetOpenBoxLighting() const;
};

/// The battle room that the account is in.
struct HomeBattleRoomVO {
    std::string id;      ///< the room's name
    std::string server;  ///< for `ServerConf::Parse`
    std::string status;
    std::string scene;
};

/// A member of the account's team.
struct HomeBattleTeamVO {
    std::string user_id;
    std::string nick;
    std::string avatar;
    int status = 0;
    std::string team_code;
    int role = 0;
};

/// The extra mode of the player's last battle.
struct ExtraModeVO {
    int Id = 0;
    std::vector<std::string> targets;  ///< what the mode picked for the player: a card, a genre or another player
    std::string winnerId;              ///< who won the vote
};

using HomeBattleVOPtr = std::shared_ptr<HomeBattleVO>;
using HomeBattleRoomVOPtr = std::shared_ptr<HomeBattleRoomVO>;

}  // namespace Yoln
