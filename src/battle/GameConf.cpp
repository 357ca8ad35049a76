#include "battle/GameConf.h"

#include "core/Prelude.h"
#include "core/config/records/Card.h"
#include "sfs/Value.h"

namespace Yoln {
namespace {

constexpr std::pair<const char*, int GameConf::*> kOverrides[] = {
    {"fps", &GameConf::FRAMES_PER_SECOND_BATTLE},        {"hpCastBase", &GameConf::BASE_USER_HP_CAST},
    {"cardRefreshMoney", &GameConf::CARD_REFRESH_MONEY}, {"cardBluePrice", &GameConf::CARD_BLUE_PRICE},
    {"cardPurplePrice", &GameConf::CARD_PURPLE_PRICE},   {"cardGoldPrice", &GameConf::CARD_GOLD_PRICE},
    {"Extra7AwardMoney", &GameConf::Extra7AwardMoney},
};

}  // namespace

const GameConf& GameConf::Current() {
    return Service<GameConf>();
}

void GameConf::ParseConf(const Sfs::Object& conf) {
    try {
        GameConf next = Current();
        for (const auto& [key, field] : kOverrides) next.*field = conf.GetOr(key, next.*field);
        if (const auto* levels = conf.Find<Sfs::Array>("genreLevelsExp")) {
            next.GENRE_EXP_LEVELS = levels->ToVector<int>();
            next.GENRE_LEVEL_MAX = static_cast<int>(levels->size());
        }
        Service<GameConf>() = std::move(next);
    } catch (const Sfs::Error& error) {
        Log::Error("The room's rules are ignored: {}", error.what());
    }
}

int GameConf::CardPriceByQuality(int quality) {
    switch (quality) {
        case Card::QUALITY_BLUE: return Current().CARD_BLUE_PRICE;
        case Card::QUALITY_PURPLE: return Current().CARD_PURPLE_PRICE;
        case Card::QUALITY_GOLD: return Current().CARD_GOLD_PRICE;
        default: return 0;
    }
}

}  // namespace Yoln
