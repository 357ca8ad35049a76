/*
 * Lists the configured heroes in up to three blocks, upgradable, owned and not yet obtained, and
 * opens the upgrade screen for a tapped one. GroupHeroes joins configuration with the player's
 * records and is run afresh both for drawing and for a tap, so no list is kept between the two.
 * Because both use the same order, stepping through heroes in the upgrade screen follows the order
 * of the tiles.
 */
#include "meta/collection/UIHomeHeroView.h"

#include "core/config/ConfigMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "meta/collection/UIHomeHeroUpView.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

struct Group {
    const char* title;
    std::vector<HeroUpgradeData> heroes;
};

// Being upgradable is tested first, so such a hero is not repeated among the owned. Within a group
// more fragments come first; a hero without a record counts as -1 and thus follows one with 0. The
// stable sort keeps configuration order for ties.
std::vector<Group> GroupHeroes() {
    std::vector<Group> groups{{"可升级", {}}, {"已拥有", {}}, {"未获得", {}}};
    for (const Hero* conf : ConfigMgr::Instance().GetAll<Hero>()) {
        HeroUpgradeData hero{conf, {}, {}};
        if (const HomeHeroVOPtr record = DataMgr::Instance().GetUserHeroFrame(conf->id)) hero.heroVO = *record;
        groups[hero.canUpgrade() ? 0 : hero.Level() > 0 ? 1 : 2].heroes.push_back(hero);
    }
    std::erase_if(groups, [](const Group& group) { return group.heroes.empty(); });
    const auto fragments = [](const HeroUpgradeData& hero) { return hero.heroVO ? hero.heroVO->fragment : -1; };
    for (Group& group : groups) std::ranges::stable_sort(group.heroes, std::greater(), fragments);
    return groups;
}

}  // namespace

void UIHomeHeroView::Enter(const ContextPtr& context) {
    CollectionPage::Enter(context);
    SlideIn(-1000);
    Rebuild();
    if (GuideMgr::Instance().IsGuideUpgradeHero) GuideMgr::Instance().ShowTip("guide_tip_21");
}

void UIHomeHeroView::Resume(const ContextPtr& context) {
    CollectionPage::Resume(context);
    CallLater(kSlideSeconds, [this] { Rebuild(); });
}

void UIHomeHeroView::SetView() {
    GameObjectUtils::FillChildren(*content, GroupHeroes(), [this](const Group& group, Node& block) {
        block.Get<Text>("title/Text").SetText(group.title);
        GameObjectUtils::FillChildren(block.Child("Layout"), group.heroes,
                                      std::bind_front(&UIHomeHeroView::FillTile, this));
    });
}

void UIHomeHeroView::FillTile(const HeroUpgradeData& hero, Node& tile) {
    const Hero& conf = *hero.conf;
    tile.Get<Text>("HeroName").SetText(conf.Name());
    UIUtils::SetSpriteHeroPreview(tile.Get<Image>("Mask/Hero"), conf, {}, false, 2);
    UIUtils::SetUIGenres(tile.Get<Image>("gen1"), tile.Get<Image>("gen2"), conf.GoodGenre());
    // The level is limited to the range of stars that can be drawn, while the lock below looks at
    // the unclamped level.
    GameObjectUtils::FillFirePointsForStarLevel(tile.Child("star"),
                                                std::clamp(hero.Level(), 0, HeroUpgradeData::kMostStars));
    effectsBounds.emplace_back(tile.Child("star"));
    tile.Child("Count").SetActive(hero.heroVO.has_value());
    if (hero.heroVO) tile.Get<Text>("Count/Text").SetText(std::to_string(hero.heroVO->fragment));
    tile.Child("Locked").SetActive(hero.Level() <= 0);
    MarkUpgradable(tile, hero.canUpgrade());
    // The handler keeps the configuration entry and not the hero data, which belongs to a
    // temporary list that is gone once SetView returns.
    tile.Get<ButtonObject>().SetOnClick([this, &conf] { OpenUpgrade(conf); });
}

void UIHomeHeroView::OpenUpgrade(const Hero& tapped) {
    const auto upgrade = std::make_shared<UIHomeHeroUpContext>();
    for (Group& group : GroupHeroes()) {
        for (HeroUpgradeData& hero : group.heroes) {
            // The upgrade screen reads the record without checking for one, so a hero lacking it
            // gets a default record with its id. This happens after grouping, so the hero keeps
            // its place in the order.
            if (!hero.heroVO) hero.heroVO.emplace().hero_id = hero.conf->id;
            // Compared by address, which works because both the tile and the fresh groups point to
            // the configuration's own entries.
            if (hero.conf == &tapped) upgrade->heroData = hero;
            upgrade->allDatas.push_back(hero);
        }
    }
    ContextMgr::Instance().Push(upgrade);
    OnPause();
}

}  // namespace Yoln
