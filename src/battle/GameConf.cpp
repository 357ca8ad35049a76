/*
 * Holds the rules of the battle in one shared `GameConf` and lets a room replace some of them.
 * `ParseConf` checks the room's values against a table of limits and publishes the result as a
 * whole, while readers go through `Current`.
 */
#include "battle/GameConf.h"

#include "core/Prelude.h"
#include "core/config/records/Card.h"
#include "net/records/Wire.h"
#include "sfs/Value.h"

namespace Yoln {
namespace {

/// One number that a room may set, and the values that it may take.
struct Override {
    const char* key;
    int GameConf::*field;
    // Both limits are allowed values themselves.
    int lowest;
    int highest;
};

// Below this a match crawls; above it the frame loop never sleeps and a phone only grows hot.
constexpr int kFewestBattleFrames = 10;
constexpr int kMostBattleFrames = 60;

constexpr Override kOverrides[] = {
    {"fps", &GameConf::FRAMES_PER_SECOND_BATTLE, kFewestBattleFrames, kMostBattleFrames},
    {"hpCastBase", &GameConf::BASE_USER_HP_CAST, 0, Wire::kLargestCount},
    {"cardRefreshMoney", &GameConf::CARD_REFRESH_MONEY, 0, Wire::kLargestCount},
    {"cardBluePrice", &GameConf::CARD_BLUE_PRICE, 0, Wire::kLargestCount},
    {"cardPurplePrice", &GameConf::CARD_PURPLE_PRICE, 0, Wire::kLargestCount},
    {"cardGoldPrice", &GameConf::CARD_GOLD_PRICE, 0, Wire::kLargestCount},
    {"Extra7AwardMoney", &GameConf::Extra7AwardMoney, 0, Wire::kLargestCount},
};

}  // namespace

const GameConf& GameConf::Current() {
    return Service<GameConf>();
}

void GameConf::ParseConf(const Sfs::Object& conf) {
    try {
        // Changes go to a copy, so an error halfway leaves the current rules as they were.
        GameConf next = Current();
        for (const auto& [key, field, lowest, highest] : kOverrides) {
            // A missing key yields the value already set. An "fps" of 90 is above the limit of 60,
            // so it is logged and the old rate stays.
            const int value = conf.GetOr(key, next.*field);
            if (value >= lowest && value <= highest) {
                next.*field = value;
            } else {
                Log::Error("The room's \"{}\" of {} is ignored", key, value);
            }
        }
        if (const auto* levels = conf.Find<Sfs::Array>("genreLevelsExp")) {
            next.GENRE_EXP_LEVELS = Wire::Codec<std::vector<int>>::Read(Sfs::Value(*levels));
            // The highest level follows from the length of the list: five entries make it 5.
            next.GENRE_LEVEL_MAX = static_cast<int>(levels->size());
        }
        Service<GameConf>() = std::move(next);
    } catch (const Sfs::Error& error) {
        Log::Error("The room's rules are ignored: {}", error.what());
    }
}

// Other qualities cost 0.
int GameConf::CardPriceByQuality(int quality) {
    switch (quality) {
        case Card::QUALITY_BLUE: return Current().CARD_BLUE_PRICE;
        case Card::QUALITY_PURPLE: return Current().CARD_PURPLE_PRICE;
        case Card::QUALITY_GOLD: return Current().CARD_GOLD_PRICE;
        default: return 0;
    }
}

}  // namespace Yoln
