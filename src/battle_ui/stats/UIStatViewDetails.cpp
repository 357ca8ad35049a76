/*
 * Unfolds a player's cards under the tapped row and places the tooltips. ToggleDetails decides
 * whether the cards may be seen, fills the genre column and the card lines from one list, and
 * leaves the placing to a routine that waits a frame for the layout. The card and skill tooltips
 * share PlaceTooltip, which also raises the closing button and the selection mark; HideTooltips
 * takes all of these down together.
 */
#include <array>

#include "battle/BattleSimulator.h"
#include "battle_ui/genre/GenreItemComponent.h"
#include "battle_ui/hero/EquipTooltipPanel.h"
#include "battle_ui/stats/UIStatView.h"
#include "battle_ui/store/CardComponent.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Skill.h"
#include "core/util/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "net/account/DataMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

/// Empty lines that give the locked notice its height.
constexpr std::size_t kLockedLines = 3;
// Five stars fill the lower line with three and leave two for the upper one.
constexpr int kStarsPerLine = 3;
constexpr float kCardTooltipGap = 30;
// Pairs each quality with the child node that holds its cards; a card of another quality appears
// in no container.
constexpr std::array kQualityContainers{std::pair{Card::QUALITY_BLUE, "blue"},
                                        std::pair{Card::QUALITY_PURPLE, "purple"},
                                        std::pair{Card::QUALITY_GOLD, "yellow"}};

/// Whether seeing that player's cards can no longer help the viewer. The scripted battle ends at its last turn, as its
/// ranking says, with the foe alive.
bool IsOpenToView(const UserVo& player) {
    const UserVoPtr viewer = BattleSimulator::Instance().MyUser();
    // A viewer who is out may see others who are out, but not the living until the battle is over.
    return (player.Dead() && viewer && viewer->Dead()) || UIUtils::IsBattleFinished() ||
           GuideMgr::Instance().IsScriptedBattleOver();
}

/// Nothing for a null genre.
std::vector<CardVOConf> CardsOf(const UserVoPtr& player, const GenreVoPtr& genre) {
    std::vector<CardVOConf> cards;
    if (!genre) return cards;
    for (const CardVoPtr& card : player->CardVos) {
        const Card* conf = ConfigMgr::Instance().Get<Card>(card->ConfId);
        // Cards without a config are dropped here, so later code can use conf unchecked. A card
        // with two of the player's genres appears on both lines.
        if (conf && conf->HasGenre(genre->Id)) cards.push_back({card, conf, player});
    }
    return cards;
}

void FillGenre(const GenreVoPtr& genre, Node& item) {
    if (genre) item.Get<GenreItemComponent>().SetGenre(nullptr, genre);
    for (const Ref<Node>& part : item.Children()) {
        // Parts are scaled to nothing and not deactivated, so an empty item keeps its place in the
        // layout. Parts with "Line" in their name stay visible.
        part->SetLocalScale(genre || ContainsIgnoreCase(part->name, "Line") ? 1.f : 0.f);
    }
}

}  // namespace

void UIStatView::ToggleDetails(const UserVoPtr& player, Node& row) {
    // The panel directly below this row means that the row is the unfolded one, so a second tap
    // folds it.
    if (DetailPanel().IsActive() && DetailPanel().SiblingIndex() == row.SiblingIndex() + 1) return FoldDetails();

    const bool vip = DataMgr::Instance().vip_statCards();
    const bool allowed = vip && IsOpenToView(*player);
    locked->SetActive(!allowed);
    locked->Get<Text>("NickName")
        .SetText(std::string(vip ? "" : "【特权功能】") + "自身淘汰后可查看已淘汰选手技能选择情况。");
    btnUnlockVip->Owner().SetActive(!vip);

    // When locked, the list holds null genres, which FillGenre and CardsOf both accept. Using one
    // list for both columns keeps each genre level with its cards.
    const std::vector<GenreVoPtr> genres = allowed ? player->Genres : std::vector<GenreVoPtr>(kLockedLines);
    GameObjectUtils::FillChildren(*genresList, genres, FillGenre);
    GameObjectUtils::FillChildren(*cardsList->content, genres, [&](const GenreVoPtr& genre, Node& line) {
        FillCardRow(CardsOf(player, genre), line);
    });
    cardsList->horizontal = allowed;
    RestartRoutine(PlaceDetails(row), "PlaceDetails");
}

void UIStatView::FoldDetails() {
    // Stops a placement still waiting for its frame, which would otherwise move the folded panel
    // afterwards.
    StopRoutine("PlaceDetails");
    DetailPanel().SetActive(false);
    itemSelect->SetActive(false);
}

void UIStatView::FillCardRow(const std::vector<CardVOConf>& cards, Node& row) {
    const auto fill = [this](const CardVOConf& owned, Node& icon) {
        icon.SetActive(true);
        UIUtils::SetSpriteFromAtlas(icon.Get<Image>(), "Card", owned.conf->Icon);
        FillStars(icon.Child("Down"), std::min(owned.cardVO->Star, kStarsPerLine));
        FillStars(icon.Child("Up"), owned.cardVO->Star - kStarsPerLine);
        ButtonObject::Get(icon).SetOnClick([this, &icon, owned] { ShowCardTooltip(icon, owned); });
    };
    for (const auto& [quality, container] : kQualityContainers) {
        std::vector<CardVOConf> alike = cards;
        std::erase_if(alike, [wanted = quality](const CardVOConf& card) { return card.conf->Quality != wanted; });
        row.Child(container).SetActive(!alike.empty());
        GameObjectUtils::FillChildren(row.Child(container), alike, fill, 0, row.Child("iCard"));
    }
}

// Holds the row through a Ref of its own, since the routine resumes a frame after the caller has
// returned. The genre list is laid out first because its height becomes the panel's.
Routine UIStatView::PlaceDetails(Ref<Node> row) {
    // With the panel last, the row stands where it will once the panel is under it.
    for (Node* part : {&DetailPanel(), itemSelect.Get()}) {
        part->SetActive(true);
        part->MoveToFront();
    }
    co_await NextFrame();
    Node& panel = DetailPanel();
    RebuildLayout(*genresList);
    panel.SetSize({panel.Size().x, genresList->Size().y});
    RebuildLayout(*panel.Parent());
    // The row's index is read after the panel has moved to the end. With the panel at 1 and a row
    // at 4, that move alone brings the row to 3, so the panel belongs at 4; the old index would
    // put it one row too low.
    panel.SetSiblingIndex(row->SiblingIndex() + 1);
    itemSelect->SetPosition(row->Position());
}

void UIStatView::ShowCardTooltip(const Node& button, const CardVOConf& owned) {
    // The tooltip takes a CardBase, so one is built for it from the owned card.
    const auto card = std::make_shared<CardBase>();
    card->Id = card->ConfId = owned.cardVO->ConfId;
    card->Conf = owned.conf;
    card->Status = CardBase::STATUS_SOLED;
    card->CardLevel = owned.cardVO->CardLevel;
    toolTipCard->Owner().SetActive(true);
    toolTipCard->SetCard(owned.user, card, {}, false);
    toolTipCard->SetLocked(false);
    toolTipCard->StopTwinklings();
    PlaceTooltip(toolTipCard->Owner(), button, 0, kCardTooltipGap);
}

void UIStatView::ShowSkillTooltip(const Node& button, const SkillVo& skill) {
    // Relies on the node names IcSkill1 and IcSkill2 that FillRow uses; renaming them would swap
    // or lose the active mark.
    const bool active = button.name.find('2') != std::string::npos;
    tooltipSkiil->SetActive(true);
    tooltipSkiil->Get<Text>("Layout/Name").SetText(skill.Name());
    tooltipSkiil->Get<Text>("Describe").SetText(skill.Des());
    UIUtils::SetUISprite(tooltipSkiil->Get<Image>("Layout/Type"), active ? "dazhao" : "beidong");
    UIUtils::SetSpriteFromAtlas(tooltipSkiil->Get<Image>("Icon"), "Skill", skill.Conf()->Icon);
    PlaceTooltip(*tooltipSkiil, button, 1, 0);
}

// The tooltip must be active and filled before this call, as its size is read after a layout pass.
// Half of each size plus the gap separates the centres: a tooltip 300 wide, a button 60 wide and a
// gap of 30 give 210, so x -200 becomes 10 and x 200 becomes -10.
void UIStatView::PlaceTooltip(Node& tooltip, const Node& button, int axis, float gap) {
    tooltip.SetPosition(button.Position());
    RebuildLayout(tooltip);
    Vec2 position = tooltip.AnchoredPosition();
    const float distance = tooltip.Size()[axis] / 2 + gap + button.Size()[axis] / 2;
    position[axis] += position[axis] < 0 ? distance : -distance;
    tooltip.SetAnchoredPosition(position);

    tooltipClose->Owner().SetActive(true);
    tooltipSelect->SetActive(true);
    tooltipSelect->SetPosition(button.Position());
}

void UIStatView::HideTooltips() {
    toolTipCard->Owner().SetActive(false);
    tooltipSkiil->SetActive(false);
    tooltipClose->Owner().SetActive(false);
    tooltipSelect->SetActive(false);
}

}  // namespace Yoln
