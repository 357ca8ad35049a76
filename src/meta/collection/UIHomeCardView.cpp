/*
 * Shows the player's unlocked cards as blocks of tiles and opens the upgrade screen for a tapped
 * one. Entering and resuming both call Rebuild, so the page does not keep stale groups after a
 * visit to another screen. SetView sorts the records into allData, then the fill methods turn each
 * group into a block and each card into a tile. Tiles hold references into allData, so changing it
 * without refilling them would leave their click handlers dangling.
 */
#include "meta/collection/UIHomeCardView.h"

#include "core/config/ConfigMgr.h"
#include "core/config/LevelUpUtils.h"
#include "core/config/records/Genre.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/collection/UIHomeCardUpView.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void FillCardFace(Node& tile, const Card& card, int level) {
    UIUtils::SetCardQualityBG(tile.Get<Image>(), card.Quality);
    UIUtils::SetUIGenres(tile.Get<Image>("gen1"), tile.Get<Image>("gen2"), card.Genre());
    UIUtils::SetSpriteFromAtlas(tile.Get<Image>("icon"), "Card", card.Icon);
    LevelUpUtils::PlayCardFrameAnimation(tile.Child("qualityGlow"), level);
    tile.Get<Text>("Name").SetText(card.Name());
    tile.Get<Text>("Desc").SetText(card.Des(0));
}

void UIHomeCardView::Enter(const ContextPtr& context) {
    CollectionPage::Enter(context);
    SlideIn(1000);
    Rebuild();
}

void UIHomeCardView::Resume(const ContextPtr& context) {
    CollectionPage::Resume(context);
    Rebuild();
}

void UIHomeCardView::SetView() {
    // The upgrade group goes in first so that it leads the page; genre groups follow in the order
    // in which their first card turns up.
    allData = {{tag_Upgrade, {}}};
    for (const HomeSkillVOPtr& record : DataMgr::Instance().GetUserCardsUnlocked()) {
        const CardItemData item(*record->conf(), *record);
        const std::vector<std::string> genres = item.conf.Genre();
        // An upgradable card is listed in the upgrade group and not under its genre. A card
        // without genres lands there too, having no other key.
        const std::string key = item.canUpgrade || genres.empty() ? tag_Upgrade : genres.front();
        auto group = std::ranges::find(allData, key, &Group::key);
        // Inserting may move the vector's storage, so the returned iterator replaces the old one
        // before the push.
        if (group == allData.end()) group = allData.insert(group, {key, {}});
        group->cards.push_back(item);
    }
    std::erase_if(allData, [](const Group& group) { return group.cards.empty(); });
    for (Group& group : allData) std::ranges::sort(group.cards, CardItemData::sortCardItemData);
    GameObjectUtils::FillChildren(*content, allData, std::bind_front(&UIHomeCardView::FillGenreLayout, this));
}

void UIHomeCardView::FillGenreLayout(const Group& group, Node& block) {
    const Genre* genre = group.key == tag_Upgrade ? nullptr : ConfigMgr::Instance().Get<Genre>(group.key);
    block.Get<Text>("Name/Text").SetText(genre ? genre->Name() : group.key == tag_Upgrade ? "可升级" : group.key);
    GameObjectUtils::FillChildren(block.Child("Layout"), group.cards,
                                  [&](const CardItemData& item, Node& tile) { fillCardList(group, item, tile); });
}

void UIHomeCardView::fillCardList(const Group& group, const CardItemData& item, Node& tile) {
    FillCardFace(tile, item.conf, item.SkillVo.level);
    tile.Get<Text>("Count/Text").SetText(std::to_string(item.SkillVo.fragment));
    MarkUpgradable(tile, item.canUpgrade);
    // Every tile that can be tapped is bound anew whenever `allData` is.
    tile.Get<ButtonObject>().SetOnClick([this, &group, &item] { onItemUpgradeClick(group, item); });
}

void UIHomeCardView::onItemUpgradeClick(const Group& group, const CardItemData& item) {
    // The context holds its own copy of the group, so stepping through cards there leaves allData
    // alone.
    ContextMgr::Instance().Open<UIHomeCardUpContext>(item, group.cards);
    OnPause();
}

}  // namespace Yoln
