#include "servers/battle/BattleRoom.h"

namespace Yoln::Servers {
namespace {

constexpr std::size_t kPursuedGenres = 2;
/// Bots differ in patience by their seat: the most patient refreshes this often in a turn.
constexpr int kMaxRefreshes = 4;
/// A bot with this much to spare buys whatever is on offer.
constexpr int kSpareMoney = 400;
/// The bots of a player's first match give them time to learn.
constexpr std::size_t kGuidedCardsPerTurn = 2;

constexpr double kChatChance = 0.04;
constexpr std::array kRemarks{"朋友快准备～",           "一胜一负，经济稳固。",
                              "这把我吃了，大家随意！", "商店怎么总不来我要的卡……",
                              "稳住，后期是我的。",     "谁在和我抢同一个流派？"};

/// The genres that a bot builds on: those that suit its hero, then those that it has most of.
std::vector<std::string> PursuedGenres(const Tables& tables, const Player& bot, std::vector<std::string> genres) {
    const auto& suited = tables.heroes.Get(bot.fighter.heroId).goodGenres;
    std::ranges::rotate(genres, genres.begin() + bot.home % std::ssize(genres));
    std::ranges::stable_sort(genres, std::greater(), [&](const std::string& genre) {
        return std::pair(std::ranges::count(suited, genre), bot.genreExp.at(genre));
    });
    genres.resize(std::min(genres.size(), kPursuedGenres));
    return genres;
}

}  // namespace

void BattleRoom::PlayBotTurn(Player& bot) {
    ShopFor(bot);
    MarkReady(bot);
    const bool talks = _world.settings.sociableBots && _plan.kind != MatchKind::Tutorial;
    if (talks && _world.random.Chance(kChatChance)) Announce("PublicChat", bot.Chat(_world.random.Pick(kRemarks)));
}

void BattleRoom::ShopFor(Player& bot) {
    const auto pursued = PursuedGenres(_world.tables, bot, _plan.genres);
    int refreshesLeft = 1 + bot.home % kMaxRefreshes;
    const auto isWanted = [&](const Offer& offer) {
        const CardRow& card = *offer.card;
        if (offer.sold || bot.money < CardStore::Price(card)) return false;
        const bool fits = std::ranges::find_first_of(card.genres, pursued) != card.genres.end();
        return fits || card.quality > CardRow::kBlue || (refreshesLeft == 0 && bot.money >= kSpareMoney);
    };
    while (_plan.kind != MatchKind::Guided || bot.boughtThisTurn.size() < kGuidedCardsPerTurn) {
        if (const auto offer = std::ranges::find_if(bot.offers, isWanted); offer != bot.offers.end()) {
            Buy(bot, std::string(offer->id));
        } else if (refreshesLeft > 0 && bot.money >= CardStore::kRefreshPrice + CardStore::kPrices[0]) {
            --refreshesLeft;
            Refresh(bot);
        } else {
            break;
        }
    }
}

void BattleRoom::EquipBest(Player& player) const {
    if (player.equipmentPool.empty()) return;
    player.Equip(std::ranges::max(player.equipmentPool, {}, [&](const std::string& id) {
        const EquipmentRow& row = _world.tables.equipment.Get(id);
        return std::pair(row.star, row.genre.empty() ? CardStore::kGenreLevelExp[0] : player.genreExp.at(row.genre));
    }));
}

}  // namespace Yoln::Servers
