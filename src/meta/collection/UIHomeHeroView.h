/*
 * Declares a final CollectionPage that overrides how it is entered, resumed and set up, and adds a
 * helper that takes one hero's data with its tile.
 */
#pragma once

#include "meta/collection/CollectionPage.h"
#include "meta/collection/HeroUpgradeData.h"

namespace Yoln {

/// The hero collection.
class UIHomeHeroView final : public CollectionPage {
public:
    void Enter(const ContextPtr& context) override;
    void Resume(const ContextPtr& context) override;

private:
    void SetView() override;
    void FillTile(const HeroUpgradeData& hero, Node& tile);
    void OpenUpgrade(const Hero& tapped);
};

}  // namespace Yoln
