#pragma once

#include "meta/collection/CardItemData.h"
#include "meta/collection/CollectionPage.h"

namespace Yoln {

/// The card collection: the cards that can be upgraded now, then the others by genre.
class UIHomeCardView final : public CollectionPage {
public:
    void Enter(const ContextPtr& context) override;
    void Resume(const ContextPtr& context) override;

private:
    struct Group {
        std::string key;
        std::vector<CardItemData> cards;
    };

    static constexpr const char* tag_Upgrade = "upgrade";

    void SetView() override;
    void FillGenreLayout(const Group& group, Node& block);
    void fillCardList(const Group& group, const CardItemData& item, Node& tile);
    void onItemUpgradeClick(const Group& group, const CardItemData& item);

    std::vector<Group> allData;
};

/// Fills what the tiles of the collection and of the upgrade screen have in common.
void FillCardFace(Node& tile, const Card& card, int level);

}  // namespace Yoln
