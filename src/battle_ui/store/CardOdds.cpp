/*
 * Adds up a player's chances of purple and gold cards from the levels of the genres, using a fixed
 * table of gains or one read from the mode.
 */
#include "battle_ui/store/CardOdds.h"

#include <array>

#include "battle/extra/ExtraModes.h"

namespace Yoln {

namespace {

/// What a genre adds to the odds on reaching a level.
struct LevelGain {
    int level;
    float purple;
    float gold;
};

std::array<LevelGain, 3> GainsIn(const Extra5* richStore) {
    if (!richStore) return {{{2, 2, 0}, {3, 3, 0.5f}, {4, 5, 2}}};
    return {{{2, richStore->GetCardPurpleOnLevel2(), 0},
             {3, richStore->GetCardPurpleOnLevel3(), richStore->GetCardGoldProOnLevel3()},
             {4, richStore->GetCardPurpleOnLevel4(), richStore->GetCardGoldProOnLevel4()}}};
}

}  // namespace

CardOdds CardOdds::Of(std::span<const GenreVoPtr> genres, const Extra5* richStore) {
    CardOdds odds;
    for (const LevelGain& gain : GainsIn(richStore)) {
        for (const GenreVoPtr& genre : genres) {
            // Gains pile up: with the fixed table a genre at level 4 adds 2 + 3 + 5 = 10 purple
            // and 0.5 + 2 = 2.5 gold.
            if (genre->Level < gain.level) continue;
            odds.purple += gain.purple;
            odds.gold += gain.gold;
        }
    }
    return odds;
}

}  // namespace Yoln
