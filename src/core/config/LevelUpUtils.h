#pragma once

#include <string>

#include "core/config/records/Card.h"
#include "core/config/records/DuanWei.h"
#include "engine/Math.h"

namespace Yoln::Engine {
class Node;
}

namespace Yoln {

/// What it costs to raise heroes (stars 1 to 4) and cards (levels 1 to 6), and how their levels are shown.
struct LevelUpUtils {
    static int GetUpgradeHeroStarCostFragment(int toLevel);
    static int GetHeroLevelUpEXP(int toLevel);
    static int GetUpgradeCardStarCostFragment(int starLevel);

    static std::string GetCardStarLevelName(int starLevel);
    /// A format that colours its "{0}" for the level.
    static std::string GetCardStarLevelRichTextFormatColor(int starLevel);
    /// The sprite of the card's frame.
    static std::string GetCardStarLevelBG(int starLevel);
    static int GetStarCountForStarLevel(int starLevel);
    static Card GetCardForLevel(const Card& card, int level) { return card.AtLevel(level); }
    /// Plays the moving border of that level on the node's image; below level 2 it hides the node.
    static void PlayCardFrameAnimation(Engine::Node& frame, int starLevel);
    static Engine::Color GetCardQualityColor(int quality);

    /// The rank tier of a crown count; null for a count below 0, which means unranked.
    static const DuanWei* GetDuanweiForCrown(int crown);
};

}  // namespace Yoln
