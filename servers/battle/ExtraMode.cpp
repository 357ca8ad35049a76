/*
 * Deals a match's roles once, in the constructor, and then answers questions about them. One map
 * holds a card id, an enemy's user id or a genre, depending on the mode, which is why DealtTo asks
 * which mode the caller means and ToWire chooses the key by mode. After construction only
 * TakeReversal changes anything.
 */
#include "servers/battle/ExtraMode.h"

namespace Yoln::Servers {
namespace {

// In the order of the fields: purple at levels 2, 3 and 4 rises from 2, 3 and 5 to 6, 6 and 8, and
// gold at levels 3 and 4 from 0.5 and 2 to 2 and 4.
constexpr CardOdds kRichOdds{6, 6, 8, 2, 4};

Sfs::Object ByUser(const auto& values) {
    Sfs::Object object;
    for (const auto& [userId, value] : values) object.Put(userId, value);
    return object;
}

}  // namespace

ExtraMode::ExtraMode(Id id, std::span<const Player> players, const std::vector<const CardRow*>& cards,
                     const std::vector<std::string>& genres, Random& random)
    : _id(id) {
    std::vector<std::string> userIds;
    for (const Player& player : players) userIds.push_back(player.userId);
    random.Shuffle(userIds);
    std::vector<const CardRow*> purples = cards;
    // Only the gift card mode draws from these, so only there does a set of cards without a purple
    // one throw.
    std::erase_if(purples, [](const CardRow* card) { return card->quality != CardRow::kPurple; });

    if (Is(Werewolf)) _werewolf = userIds.front();
    // Flipping the lowest bit of a seat swaps 0 with 1 and 2 with 3, so enemies are mutual. With
    // three players, seat 2 would look for seat 3 and at() would throw.
    for (std::size_t seat = 0; seat < userIds.size(); ++seat) {
        const std::string& userId = userIds[seat];
        if (Is(GiftCard)) _dealt[userId] = random.Pick(purples)->id;
        // Rooms are of even sizes, so neighbours pair off.
        if (Is(SwornEnemies)) _dealt[userId] = userIds.at(seat ^ 1);
        if (Is(SealedGenre) || Is(LuckyGenre)) _dealt[userId] = random.Pick(genres);
        if (Is(Reversal)) _reversals[userId] = 1;
    }
}

std::string ExtraMode::DealtTo(const Player& player, Id id) const {
    return Is(id) && _dealt.contains(player.userId) ? _dealt.at(player.userId) : "";
}

CardOdds ExtraMode::Odds() const {
    return Is(RichStore) ? kRichOdds : CardOdds{};
}

bool ExtraMode::TakeReversal(const Player& player) {
    // The mode is tested first because the map is filled only in this mode, and at() would throw
    // in others. The exchange leaves 0 behind, so a second call returns false.
    return Is(Reversal) && std::exchange(_reversals.at(player.userId), 0) > 0;
}

Sfs::Object ExtraMode::ToWire() const {
    Sfs::Object data{{"id", static_cast<int>(_id)}};
    switch (_id) {
        case GiftCard: return data.Put("cards", ByUser(_dealt));
        case SwornEnemies: return data.Put("vs", ByUser(_dealt));
        case Werewolf: return data.Put("werewolf", _werewolf);
        case SealedGenre: return data.Put("disabledGenres", ByUser(_dealt));
        case LuckyGenre: return data.Put("luckyGenres", ByUser(_dealt));
        case Reversal: return data.Put("reverseTimes", ByUser(_reversals));
        case RichStore:
            return data.Put("cardPros", Sfs::Object{{"purpleProOnLevel2", kRichOdds.purpleAtLevel2},
                                                    {"purpleProOnLevel3", kRichOdds.purpleAtLevel3},
                                                    {"purpleProOnLevel4", kRichOdds.purpleAtLevel4},
                                                    {"goldProOnLevel3", kRichOdds.goldAtLevel3},
                                                    {"goldProOnLevel4", kRichOdds.goldAtLevel4}});
        // Modes without roles or odds, such as Plain and Judgement, send their id alone.
        default: return data;
    }
}

}  // namespace Yoln::Servers
