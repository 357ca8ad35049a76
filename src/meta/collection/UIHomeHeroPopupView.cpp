/*
 * Fills a popup with one hero's details, fits the panel's height to them and floats it above the
 * tooltip's widget. ShowHero writes the genre rows first, then ShowSkills switches the skill
 * blocks on or off, and FitPanel counts both, so it has to come last. PlaceAt runs as a routine
 * across a frame, because its target height depends on the panel's final size.
 */
#include "meta/collection/UIHomeHeroPopupView.h"

#include <algorithm>
#include <array>

#include "core/config/ConfigMgr.h"
#include "core/config/records/Genre.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/collection/HeroUpgradeData.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ToolTipObject.h"

namespace Yoln {

namespace {

constexpr float kGenreRowHeight = 160;
/// Below the last block, as beside the portrait.
constexpr float kBottomMargin = 36;

// The icon's parent is the whole skill block, so a missing skill hides its name and description as
// well. FitPanel later reads that active state.
void ShowSkill(Ref<Image> icon, const std::optional<Skill>& skill) {
    Node& block = *icon->Owner().Parent();
    block.SetActive(skill.has_value());
    if (!skill) return;
    block.Get<Text>("Name").SetText(skill->Name());
    block.Get<Text>("Describe").SetText(skill->Des());
    icon->Owner().SetActive(false);
    UIUtils::SetSpriteFromAtlas(icon, "Skill", skill->Icon);
}

}  // namespace

void UIHomeHeroPopupView::Describe(Fields<UIHomeHeroPopupView>& fields) {
    fields.Inherit<BaseView>()
        .Add("Panel", &UIHomeHeroPopupView::Panel)
        .Add("gensGrids", &UIHomeHeroPopupView::gensGrids)
        .Add("skills", &UIHomeHeroPopupView::skills)
        .Add("heroName", &UIHomeHeroPopupView::heroName)
        .Add("gongji", &UIHomeHeroPopupView::gongji)
        .Add("gongsu", &UIHomeHeroPopupView::gongsu)
        .Add("shanbi", &UIHomeHeroPopupView::shanbi)
        .Add("baoji", &UIHomeHeroPopupView::baoji)
        .Add("heroIcon", &UIHomeHeroPopupView::heroIcon)
        .Add("m_skillActiveIcon", &UIHomeHeroPopupView::m_skillActiveIcon)
        .Add("m_skillPassiveIcon", &UIHomeHeroPopupView::m_skillPassiveIcon);
}

void UIHomeHeroPopupView::Enter(const ContextPtr& context) {
    HidingView::Enter(context);
    const auto& popup = ContextAs<UIHomeHeroPopupContext>();
    if (popup.toolTip) RestartRoutine(PlaceAt(popup.toolTip), "PlaceAt");
    if (popup.heroData) ShowHero(*popup.heroData);
}

void UIHomeHeroPopupView::ShowHero(const Hero& hero) {
    heroName->SetText(hero.Name());
    // These are the values of the hero passed in; the player's own level affects just the choice
    // of skills below.
    for (const auto& [label, value] :
         {std::pair{gongji, hero.Ad}, {gongsu, hero.As}, {shanbi, hero.Eva}, {baoji, hero.Crit}}) {
        label->SetText(fmt::format("{}", value));
    }
    const std::vector<std::string> genres = hero.GoodGenre();
    GameObjectUtils::FillChildren(*gensGrids, genres, [](const std::string& id, Node& row) {
        UIUtils::SetUIGenre(row.Get<Image>("Icon"), row.Get<Text>("Layout/Name"), id);
        const Genre* genre = ConfigMgr::Instance().Get<Genre>(id);
        row.Get<Text>("Describe").SetText(genre ? genre->Des(0) : "");
    });
    UIUtils::SetSpriteHeroPreview(heroIcon, hero, {}, true, 1);
    ShowSkills(hero);
    // Genre rows are stacked above the skills, so two genres put the skills at y = -320.
    skills->SetAnchoredPosition({skills->AnchoredPosition().x, -kGenreRowHeight * static_cast<float>(genres.size())});
    FitPanel(genres.size());
}

// Every block but the last counts as 160 high, and the last as its real height. With entries at y
// = -100, two genres, two skills and a block 150 high, the panel becomes 100 + 480 + 150 + 36 =
// 766. With no blocks the height is left as it was.
void UIHomeHeroPopupView::FitPanel(std::size_t genreRows) {
    const Node& entries = *skills->Parent();
    const Node& block = *m_skillActiveIcon->Owner().Parent();
    const auto shownSkills =
        std::ranges::count_if(std::array{m_skillActiveIcon, m_skillPassiveIcon},
                              [](const Ref<Image>& icon) { return icon->Owner().Parent()->IsActive(); });
    const auto blocks = static_cast<float>(genreRows) + static_cast<float>(shownSkills);
    if (blocks == 0) return;
    const float height =
        -entries.AnchoredPosition().y + kGenreRowHeight * (blocks - 1) + block.Size().y + kBottomMargin;
    Panel->SetSizeDelta({Panel->SizeDelta().x, height});
}

// A hero without a record, or with level 0, is shown as at level 1. Later entries overwrite
// earlier ones, so the last skill of each kind within the level wins: at level 3, with active
// skills at stars 1, 3 and 5 in that order, the one of star 3 is shown.
void UIHomeHeroPopupView::ShowSkills(const Hero& hero) {
    const HomeHeroVOPtr record = DataMgr::Instance().GetUserHeroFrame(hero.id);
    const int level = record ? std::max(record->level, 1) : 1;
    std::optional<Skill> active, passive;
    for (const HeroUpgradeData& entry : HeroUpgradeData::GetAllLevels(hero, {})) {
        if (!entry.skill || entry.skill->Star > level) continue;
        if (entry.skill->Type == Skill::TYPE_ACTIVE) active = entry.skill;
        if (entry.skill->Passivity()) passive = entry.skill;
    }
    ShowSkill(m_skillActiveIcon, active);
    ShowSkill(m_skillPassiveIcon, passive);
}

// The panel is scaled to 0 while it waits, so it is not seen at its old place. The tooltip may be
// gone after the wait; the panel then stays at that scale.
Routine UIHomeHeroPopupView::PlaceAt(Ref<ToolTipObject> toolTip) {
    constexpr float kRise = 50;
    constexpr float kSeconds = 0.15f;
    Panel->SetLocalScale(0);
    co_await NextFrame();
    if (!toolTip) co_return;
    const Node& tip = toolTip->Owner();
    Panel->SetLocalScale(1);
    // Moving the panel onto the widget first converts the widget's position into the panel's
    // anchored coordinates. With y = 100, a top offset of 40, a widget 80 high and a panel 600
    // high, end is 100 + 40 + 40 + 300 + 50 = 530, and the panel rises to it from 480.
    Panel->SetPosition(tip.Position());
    const float end = Panel->AnchoredPosition().y + tip.OffsetMax().y + tip.Size().y / 2 + Panel->Size().y / 2 + kRise;
    // A move left over from an earlier opening would otherwise compete with the new one for the
    // same position.
    Tweens::Kill(Panel);
    Panel->SetAnchoredPosition({0, end - kRise});
    Tweens::MoveAnchoredAxis(*Panel, 1, end, kSeconds);
}

}  // namespace Yoln
