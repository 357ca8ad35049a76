#pragma once

#include <vector>

namespace Yoln {

namespace Sfs {
class Object;
}

/// The rule numbers of a match. Those that are not constant can be overridden by a battle room's "conf", and an
/// override stays in force for the rest of the run: `GameConf::Current().CARD_REFRESH_MONEY`.
struct GameConf {
    static constexpr const char* GROUP_SIMULATE = "SIMULATE";  ///< the group of battle rooms
    static constexpr const char* GROUP_LOBBY = "LOBBY";
    static constexpr int FRAMES_PER_SECOND_APP = 30;  ///< outside matches
    static constexpr int VIDEO_ICON_HERO_LEVEL = 3;   ///< the hero level from which portraits move
    static constexpr int CARD_BLUE_STAR_MAX = 5;
    static constexpr int CARD_PURPLE_STAR_MAX = 3;
    static constexpr int CARD_GOLD_STAR_MAX = 1;
    static constexpr int SELECT_HERO_SECONDS = 20;
    static constexpr int VOTE_SECONDS = 40;

    int FRAMES_PER_SECOND_BATTLE = 30;  ///< both drawn and replayed
    int BASE_USER_HP_CAST = 2;          ///< the least that a lost duel costs
    int CARD_REFRESH_MONEY = 20;
    int CARD_BLUE_PRICE = 100;
    int CARD_PURPLE_PRICE = 200;
    int CARD_GOLD_PRICE = 300;
    int Extra7AwardMoney = 50;  ///< for each card of the lucky genre
    int GENRE_LEVEL_MAX = 4;
    std::vector<int> GENRE_EXP_LEVELS{2, 5, 10, 20};  ///< the experience that completes each genre level

    static const GameConf& Current();
    /// Applies the keys that are present. If one is of the wrong type, it logs that and applies none; one out of its
    /// range (the frame rate from 10 to 60, the others from 0 to `Wire::kLargestCount`) is logged and leaves its number
    /// as it was.
    static void ParseConf(const Sfs::Object& conf);
    /// 0 for an unknown quality.
    static int CardPriceByQuality(int quality);
};

}  // namespace Yoln
