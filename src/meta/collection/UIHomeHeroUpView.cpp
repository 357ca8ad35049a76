/*
 * Shows one hero with skills, attributes and upgrade cost, lets the player step through the
 * neighbouring heroes and sends the upgrade request. The context's heroData is the hero on
 * display, and SetView redraws the screen from it, so Step and OnUpgraded replace heroData before
 * calling SetView. SetView also refills _levels, which is indexed by level and which the skill
 * list, the attribute preview and the upgrade limit rely on. An upgrade disables the button, waits
 * for the reply and then either redraws with the new record or restores the cost display.
 */
#include "meta/collection/UIHomeHeroUpView.h"

#include "battle/effects/AutoDestroy.h"
#include "core/config/ConfigMgr.h"
#include "core/config/LevelUpUtils.h"
#include "core/config/records/Genre.h"
#include "core/resources/ResourceMgr.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "meta/collection/ChangeAnimation.h"
#include "meta/collection/CollectionPage.h"
#include "net/api/APIMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

// The member pointer lets one loop read the same attribute from both the current and the next
// level's hero.
struct Property {
    const char* label;
    float Hero::*value;
};

constexpr std::array<Property, 6> kProperties{{
    {"生命", &Hero::Hp},
    {"回蓝", &Hero::MpRate},
    {"攻击", &Hero::Ad},
    {"暴击", &Hero::Crit},
    {"攻速", &Hero::As},
    {"闪避", &Hero::Eva},
}};

/// The skill of this star changes the hero's looks.
constexpr int kTransformingStar = 3;

// Ids without a genre record are skipped, and the separator is added just between names that were
// found, so a skipped first id leaves no leading space.
std::string GenreNames(const Hero& hero) {
    std::string names;
    for (const std::string& id : hero.GoodGenre()) {
        if (const Genre* genre = ConfigMgr::Instance().Get<Genre>(id))
            names += (names.empty() ? "" : " ") + genre->Name();
    }
    return names;
}

// The material is reset first so that an image greyed by an earlier fill can become lit again.
void SetLit(Image& image, bool lit) {
    image.SetMaterial(nullptr);
    if (!lit) UIUtils::SetUIGray(image);
}

}  // namespace

void UIHomeHeroUpView::Describe(Fields<UIHomeHeroUpView>& fields) {
    fields.Inherit<BaseView>()
        .Add("heroItem", &UIHomeHeroUpView::heroItem)
        .Add("heroStar", &UIHomeHeroUpView::heroStar)
        .Add("skills", &UIHomeHeroUpView::skills)
        .Add("skillDetail", &UIHomeHeroUpView::skillDetail)
        .Add("saDynIcon", &UIHomeHeroUpView::saDynIcon)
        .Add("properties", &UIHomeHeroUpView::properties)
        .Add("art", &UIHomeHeroUpView::art)
        .Add("gen1", &UIHomeHeroUpView::gen1)
        .Add("gen2", &UIHomeHeroUpView::gen2)
        .Add("skillIcon", &UIHomeHeroUpView::skillIcon)
        .Add("skillType", &UIHomeHeroUpView::skillType)
        .Add("heroName", &UIHomeHeroUpView::heroName)
        .Add("titleGenre", &UIHomeHeroUpView::titleGenre)
        .Add("skillName", &UIHomeHeroUpView::skillName)
        .Add("skillDesc", &UIHomeHeroUpView::skillDesc)
        .Add("count", &UIHomeHeroUpView::count)
        .Add("countEx", &UIHomeHeroUpView::countEx)
        .Add("buttonUP", &UIHomeHeroUpView::buttonUP)
        .Add("buttonback", &UIHomeHeroUpView::buttonback)
        .Add("prev", &UIHomeHeroUpView::prev)
        .Add("next", &UIHomeHeroUpView::next);
}

void UIHomeHeroUpView::OnCreate() {
    buttonUP->SetOnClick([this] { OnButtonUPClick(); });
    buttonback->SetOnClick([this] { CloseSelf(); });
    prev->SetOnClick([this] { Step(-1); });
    next->SetOnClick([this] { Step(1); });
}

void UIHomeHeroUpView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    SetView();
}

// Returns the size of the list when the hero is not in it; OnUpgraded relies on that to append.
std::ptrdiff_t UIHomeHeroUpView::IndexOf(std::string_view heroId) const {
    const auto& all = Heroes().allDatas;
    return std::ranges::find_if(all, [&](const HeroUpgradeData& hero) { return hero.conf->id == heroId; }) -
           all.begin();
}

void UIHomeHeroUpView::SetView() {
    const HeroUpgradeData& hero = Heroes().heroData;
    const Hero& conf = *hero.conf;
    // The record is dereferenced here, so a hero without one must be given an empty record before
    // it reaches this screen.
    _levels = HeroUpgradeData::GetAllLevels(conf, *hero.heroVO);
    const int last = static_cast<int>(_levels.size()) - 1;
    // A level beyond the configured ones is drawn as the last. The list must not be empty, since
    // clamp needs an upper bound of at least 0.
    const int level = std::clamp(hero.Level(), 0, last);

    UIUtils::SetSprite(art, "Textures/Hero/" + conf.Icon, conf.Icon);
    UIUtils::SetShadowText(*heroName, conf.Name());
    GameObjectUtils::FillFirePointsForStarLevel(*heroStar, level);
    UIUtils::SetUIGenres(gen1, gen2, conf.GoodGenre());
    titleGenre->SetText(GenreNames(conf));
    // A level without a skill of its own falls back to the level before it, but not below 1: level
    // 4 shows the skill of level 3, and level 0 previews that of level 1. If that entry has none
    // either, the detail block is hidden.
    ShowSkill(_levels[_levels[level].skill ? level : std::min(std::max(level - 1, 1), last)].skill);
    ShowSkills(level);
    // At the last level there is no next hero to compare with, so the attributes are shown without
    // a preview.
    ShowProperties(*_levels[level].conf, level < last ? _levels[level + 1].conf : nullptr);
    ShowCost(hero);

    const auto index = IndexOf(conf.id);
    prev->Owner().SetActive(index > 0);
    next->Owner().SetActive(index + 1 < std::ssize(Heroes().allDatas));
}

// The list includes skills still to be learnt, drawn grey. At level 2 a skill of star 2 is lit and
// one of star 3 is not.
void UIHomeHeroUpView::ShowSkills(int level) {
    std::vector<Skill> known;
    for (const HeroUpgradeData& entry : _levels) {
        if (entry.skill) known.push_back(*entry.skill);
    }
    GameObjectUtils::FillChildren(*skills, known, [&](const Skill& skill, Node& item) {
        const bool learnt = level >= skill.Star;
        UIUtils::SetSpriteFromAtlas(item.Get<Image>(), "Skill", skill.Icon);
        SetLit(item.Get<Image>(), learnt);
        GameObjectUtils::FillChildren(item.Child(0), LevelUpUtils::GetStarCountForStarLevel(skill.Star),
                                      [learnt](int, Node& star) { SetLit(star.Get<Image>(), learnt); });
        item.Child("DynIcon").SetActive(skill.Star == kTransformingStar);
        // The skill is captured by value because the list it comes from ends with this call, while
        // the handler stays on the item.
        item.Get<ButtonObject>().SetOnClick([this, skill] { ShowSkill(skill); });
    });
}

void UIHomeHeroUpView::ShowSkill(const std::optional<Skill>& skill) {
    skillDetail->SetActive(skill.has_value());
    if (!skill) return;
    skillName->SetText(skill->Name());
    skillDesc->SetText(skill->SimpleDes());
    UIUtils::SetUISprite(skillType, skill->Passivity() ? "beidong" : "dazhao");
    UIUtils::SetUISprite(skillIcon, skill->Icon);
    saDynIcon->SetActive(skill->Star == kTransformingStar);
}

// The arrow appears just for an increase: 10 followed by 12 shows both numbers, while an equal or
// lower next value shows the current one alone.
void UIHomeHeroUpView::ShowProperties(const Hero& current, const Hero* coming) {
    GameObjectUtils::FillChildren(*properties, kProperties, [&](const Property& property, Node& row) {
        const float now = current.*property.value;
        const float then = coming ? coming->*property.value : 0;
        row.Get<Text>("Name").SetText(fmt::format("{}:", property.label));
        row.Get<Text>("Value").SetText(then > now ? fmt::format("{0}  →  <color=#5EC856>{1}</color>", now, then)
                                                  : fmt::format("{}", now));
    });
}

// Costs are those of the level being bought, so a hero at level 2 is measured against the price of
// level 3. At level 0 the button is hidden, whatever the fragments.
void UIHomeHeroUpView::ShowCost(const HeroUpgradeData& hero) {
    const int to = hero.Level() + 1;
    count->SetText(fmt::format("{0}/{1}", hero.heroVO->fragment, LevelUpUtils::GetUpgradeHeroStarCostFragment(to)));
    ShowUpgradeExperience(*countEx, LevelUpUtils::GetHeroLevelUpEXP(to));
    EnableUpgradeButton(*buttonUP, *countEx, hero.canUpgrade());
    buttonUP->Owner().SetActive(hero.Level() > 0);
}

void UIHomeHeroUpView::Step(int by) {
    const Vec3 side(1000 * by, 0, 0);
    UIHomeHeroUpContext& heroes = Heroes();
    // The position is looked up before heroData is replaced. Clamping keeps a step at either end
    // on the same hero: index 0 with -1 stays 0.
    const auto index =
        std::clamp<std::ptrdiff_t>(IndexOf(heroes.heroData.conf->id) + by, 0, std::ssize(heroes.allDatas) - 1);
    heroes.heroData = heroes.allDatas[index];
    PlayChangeAnimation(*heroItem, -side, side, Vec3(0));
    SetView();
}

void UIHomeHeroUpView::OnButtonUPClick() {
    const HeroUpgradeData& hero = Heroes().heroData;
    auto& guide = GuideMgr::Instance();
    if (guide.IsGuideUpgradeHero && hero.conf->id == Hero::ZHAO_YUN && hero.Level() == 1 && hero.canUpgrade()) {
        guide.ShowTip("guide_tip_19", [] { GuideMgr::Instance().FinishGuide(); });
    }
    const int to = hero.Level() + 1;
    // Levels count from 0, so with seven entries a hero at level 6 would ask for 7 and is stopped
    // here.
    if (to >= std::ssize(_levels)) return;
    // Disabled before the request so that a second tap cannot buy the same level while the reply
    // is pending. Both outcomes in OnUpgraded reach ShowCost, which sets the button's state again.
    EnableUpgradeButton(*buttonUP, *countEx, false);
    APIMgr::Instance().UpgradeHero(hero.conf->id, to,
                                   Bind([this](const HomeHeroVOPtr& record) { OnUpgraded(record); }));
}

void UIHomeHeroUpView::OnUpgraded(const HomeHeroVOPtr& record) {
    constexpr float kBurstSeconds = 2;
    UIHomeHeroUpContext& heroes = Heroes();
    // A reply whose hero has no configuration counts as a failure too. heroData is still the old
    // one, so ShowCost brings back the state from before the tap.
    if (!record || !record->conf()) {
        ShowCost(heroes.heroData);
        ToptipManager::AddAlert("升魂失败！");
        return;
    }
    // The new record goes into the list as well as heroData; otherwise stepping away and back
    // would show the old level.
    heroes.heroData = {record->conf(), *record, {}};
    const auto index = IndexOf(record->hero_id);
    if (index == std::ssize(heroes.allDatas)) heroes.allDatas.emplace_back();
    heroes.allDatas[index] = heroes.heroData;
    SetView();

    // The burst is loaded after the redraw, so the new star is already shown without waiting for
    // it. It is placed on the star row and removed after two seconds.
    ResourceMgr::Instance().Load<Template>("Prefabs/Effects/addStar", "addStar",
                                           Bind([this](const TemplatePtr& effect) {
                                               if (!effect) return;
                                               Node& burst = Instantiate(*effect, Owner());
                                               burst.SetPosition(heroStar->Position());
                                               AutoDestroy::After(kBurstSeconds, burst);
                                           }));
}

}  // namespace Yoln
