/*
 * Shows one card of the collection large inside a 3D box, previews its stars, steps to its
 * neighbours and upgrades it. The context holds the shown record and the page's cards;
 * `InitAllLevels` derives `allLevel` from that record and `SetView` draws the entry of its level,
 * so after any change of the record the two run in that order. An upgrade goes to the server, and
 * its answer updates the context before anything is redrawn. While the box is missing, changes
 * appear without animation.
 */
#include "meta/collection/UIHomeCardUpView.h"

#include "battle/effects/AutoDestroy.h"
#include "battle/rules/BoxUtils.h"
#include "core/config/LevelUpUtils.h"
#include "core/util/Strings.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/box/BoxComponent.h"
#include "home/box/BoxHost.h"
#include "meta/collection/ChangeAnimation.h"
#include "meta/collection/UIHomeCardView.h"
#include "net/api/APIMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

const Vec3 kCardPlace(0, -1, 0);
constexpr float kCardZoom = 0.8f;

Vec2 PressedAt(const std::any& press) {
    // Throws `std::bad_any_cast` for a press that carries no pointer.
    return std::any_cast<const ButtonObject::WithPointer&>(press).pointer.position;
}

std::string ColouredLevelName(int level) {
    return ReplaceAll(LevelUpUtils::GetCardStarLevelRichTextFormatColor(level), "{0}",
                      LevelUpUtils::GetCardStarLevelName(level));
}

}  // namespace

void UIHomeCardUpView::Describe(Fields<UIHomeCardUpView>& fields) {
    fields.Inherit<BaseView>()
        .Add("cardItem", &UIHomeCardUpView::cardItem)
        .Add("stars", &UIHomeCardUpView::stars)
        .Add("upupup", &UIHomeCardUpView::upupup)
        .Add("panel", &UIHomeCardUpView::panel)
        .Add("title", &UIHomeCardUpView::title)
        .Add("desc", &UIHomeCardUpView::desc)
        .Add("count", &UIHomeCardUpView::count)
        .Add("countEx", &UIHomeCardUpView::countEx)
        .Add("nextLevel", &UIHomeCardUpView::nextLevel)
        .Add("buttonUP", &UIHomeCardUpView::buttonUP)
        .Add("buttonback", &UIHomeCardUpView::buttonback)
        .Add("starRect", &UIHomeCardUpView::starRect)
        .Add("next", &UIHomeCardUpView::next)
        .Add("prev", &UIHomeCardUpView::prev)
        .Add("sliderCount", &UIHomeCardUpView::sliderCount)
        .Add("renderImage", &UIHomeCardUpView::renderImage);
}

void UIHomeCardUpView::OnCreate() {
    buttonUP->SetOnClick([this] { OnButtonUPClick(); });
    buttonback->SetOnClick([this] { CloseSelf(); });
    prev->SetOnClick([this] { OnCardChagedClick(-1); });
    next->SetOnClick([this] { OnCardChagedClick(1); });
    starRect->SetOnClick([this](const std::any& press) { OnButtonStarsPress3D(PressedAt(press)); }, {}, true);
}

void UIHomeCardUpView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // An upgrade animation that was cut short may have left them hidden.
    ShowControls(true);
    InitAllLevels(Cards().skillCardVO);
    SetView();
    CheckPrevNext();
    if (const auto box = renderImage->Box()) return ShowInBox(*box);
    // The box is created asynchronously; at scale 0 neither the card nor the picture is seen
    // before it is ready.
    for (Node* node : {cardItem.Get(), &renderImage->Owner()}) node->SetLocalScale(0);
    renderImage->Create(Bind([this](BoxComponent& box) { ShowInBox(box); }));
}

void UIHomeCardUpView::ShowInBox(BoxComponent& box) {
    // A step or upgrade still running would move the card away from the place given below.
    Tweens::Kill(cardItem);
    const auto place = [](int, Node& card) {
        card.SetLocalScale(card.LocalScale() * kCardZoom);
        card.SetLocalPosition(kCardPlace);
        card.SetLocalEuler(Vec3(0));
        // Ahead of the box's own hidden cards, at which `PlayFlowAnimation` stops.
        card.SetSiblingIndex(0);
    };
    box.ShowResult3D(
        1, [this](int) -> Node& { return *cardItem; }, place);
}

std::ptrdiff_t UIHomeCardUpView::ShownIndex() const {
    const auto& all = Cards().allDatas;
    const auto isShown = [this](const CardItemData& item) {
        return item.SkillVo.skill_id == Cards().skillCardVO.skill_id;
    };
    // Gives the size of the list if the card is not in it, which callers must allow for.
    return std::ranges::find_if(all, isShown) - all.begin();
}

void UIHomeCardUpView::Exit(const ContextPtr& context) {
    OneShotView::Exit(context);
    allLevel.clear();
    LastItemData.reset();
}

void UIHomeCardUpView::InitAllLevels(const HomeSkillVO& record) {
    allLevel.clear();
    // Seven entries, 0 to 6, so that a level is also its index. Only the level differs; each keeps
    // the record's fragments, against which its `canUpgrade` is worked out.
    for (int level = 0; level <= CardItemData::kHighestLevel; ++level) {
        HomeSkillVO atLevel = record;
        atLevel.level = level;
        allLevel.emplace_back(*record.conf(), atLevel);
    }
}

void UIHomeCardUpView::SetView() {
    // A level outside the table is drawn as the nearest one: 9 as 6, -1 as 0.
    SetView(allLevel.at(std::clamp(Cards().skillCardVO.level, 0, CardItemData::kHighestLevel)));
}

void UIHomeCardUpView::SetView(const CardItemData& item) {
    // Stored first, because `SetPreviewStarDesc` below reads the card from here.
    LastItemData = item;
    const int level = item.SkillVo.level;
    const int need = LevelUpUtils::GetUpgradeCardStarCostFragment(level);
    UIUtils::SetShadowText(*title, LevelUpUtils::GetCardStarLevelName(level) + "卡套",
                           LevelUpUtils::GetCardStarLevelRichTextFormatColor(level));
    FillCardFace(*cardItem, item.conf, level);
    SetPreviewStarDesc(0);
    count->SetText(fmt::format("{0}/{1}", item.SkillVo.fragment, need));
    // 5 fragments of 20 needed read "5/20" and fill a quarter of the slider.
    sliderCount->SetValue(static_cast<float>(item.SkillVo.fragment) / static_cast<float>(need));
    ShowUpgradeExperience(*countEx, BoxUtils::GetLevelUpEXP(level + 1));
    nextLevel->SetText(level < CardItemData::kHighestLevel ? "下一等级：" + ColouredLevelName(level + 1) : "");
    EnableUpgradeButton(*buttonUP, *countEx, item.canUpgrade);
    panel->SetColor(UIUtils::GetCardQualityBGColor(item.conf.Quality));
    ButtonObject::Get(*stars).SetOnClick([this](const std::any& press) { OnButtonStarsPress(PressedAt(press)); }, {},
                                         true);
}

void UIHomeCardUpView::SetPreviewStarDesc(int star) {
    const CardItemData& item = LastItemData.value();
    // Stars count from 0 and light every socket up to their own: star 0 lights one, star 2 lights
    // three.
    GameObjectUtils::FillChildren(*stars, item.conf.StarStarStarMaxStar(),
                                  [star](int index, Node& socket) { socket.Child(0).SetActive(star >= index); });
    const std::size_t next = static_cast<std::size_t>(std::max(item.SkillVo.level, 0)) + 1;
    // The changes of the next level are shown only when it can be bought now. At level 6 the next
    // index is 7, the size of `allLevel`, so nothing is read past the end.
    const bool merged = item.canUpgrade && next < allLevel.size();
    desc->SetText(merged ? MergeDesc(item.conf, allLevel[next].conf, star) : item.conf.Des(star));
}

void UIHomeCardUpView::OnButtonStarsPress(Vec2 screenPoint) {
    const float x = stars->FindInParents<Canvas>()->ScreenToLocal(*stars, screenPoint).x;
    int star = 0;
    for (int index = 0; index < stars->ChildCount(); ++index) {
        const Node& socket = stars->Child(index);
        // The last socket whose left edge is not right of the press wins. With sockets 40 wide
        // centred at 20, 60 and 100, a press at 65 gives star 1; left of them all it stays 0.
        if (socket.LocalPosition().x - socket.Size().x / 2 <= x) star = index;
    }
    ChooseStar(star);
}

void UIHomeCardUpView::OnButtonStarsPress3D(Vec2 screenPoint) {
    // The stars themselves are in the box's picture; `starRect` lies over them, and they stand centred in it.
    const Node& area = starRect->Owner();
    const float x = area.FindInParents<Canvas>()->ScreenToLocal(area, screenPoint).x - area.LocalRect().Center().x;
    const int sockets = LastItemData.value().conf.StarStarStarMaxStar();
    // Counts socket widths from the left end of a centred row. With three sockets 40 wide, a press
    // 25 right of the middle gives 25 / 40 + 1.5 = 2.125, star 2.
    const float along = x / stars->Child(0).Size().x + static_cast<float>(sockets) / 2;
    // The lower bound is applied last, so the result is 0 even for a card without sockets.
    ChooseStar(std::max(std::min(static_cast<int>(along), sockets - 1), 0));
}

void UIHomeCardUpView::ChooseStar(int star) {
    // Stores the new star and compares the former one, so pressing the same star again does not
    // refill the sockets and the text.
    if (std::exchange(lastPressedIndex, star) != star) SetPreviewStarDesc(star);
}

void UIHomeCardUpView::OnButtonStarsPressUp() {
    lastPressedIndex = 0;
    SetPreviewStarDesc(0);
}

void UIHomeCardUpView::CheckPrevNext() {
    // The first card has no way back and the last no way on; both tests read the record in the
    // context, so it must be current.
    prev->Owner().SetActive(ShownIndex() > 0);
    next->Owner().SetActive(ShownIndex() + 1 < std::ssize(Cards().allDatas));
}

void UIHomeCardUpView::OnCardChagedClick(int by) {
    UIHomeCardUpContext& cards = Cards();
    cards.skillCardVO =
        cards.allDatas[std::clamp<std::ptrdiff_t>(ShownIndex() + by, 0, std::ssize(cards.allDatas) - 1)].SkillVo;
    CheckPrevNext();
    // Before `SetView`, since the copy that leaves must still wear the old card's face.
    CardChagedAnim(by > 0);
    InitAllLevels(cards.skillCardVO);
    SetView();
}

void UIHomeCardUpView::CardChagedAnim(bool isNext) {
    if (!renderImage->Box()) return;
    const float side = isNext ? 1 : -1;
    // Stepping on sends the old card to x -15 and brings the new one in from x 15, both 30 deep;
    // stepping back mirrors this.
    PlayChangeAnimation(*cardItem, Vec3(-15 * side, 0, 30), kCardPlace + Vec3(15 * side, 0, 30), kCardPlace);
    cardItem->SetLocalEuler(Vec3(0));
}

void UIHomeCardUpView::OnButtonUPClick() {
    const HomeSkillVO& card = Cards().skillCardVO;
    if (card.level >= CardItemData::kHighestLevel) return;
    // Blocks a second request until the answer arrives; `SetView` then sets the button by
    // `canUpgrade` again.
    EnableUpgradeButton(*buttonUP, *countEx, false);
    APIMgr::Instance().UpgradeSkill(card.skill_id, card.level + 1,
                                    Bind([this](const HomeSkillVOPtr& record) { onUpgreadeFinished(record); }));
}

void UIHomeCardUpView::onUpgreadeFinished(const HomeSkillVOPtr& record) {
    if (!record) {
        // The record is unchanged, so this only brings the button and its experience back.
        SetView();
        ToptipManager::AddAlert("升级失败！");
        return;
    }
    UIHomeCardUpContext& cards = Cards();
    // Also for a card that is no longer shown: stepping back to it must not offer the same level again.
    for (CardItemData& item : cards.allDatas) {
        if (item.SkillVo.skill_id == record->skill_id) item = {*record->conf(), *record};
    }
    // The player has stepped to another card while waiting; the list is up to date and the view
    // stays as it is.
    if (record->skill_id != cards.skillCardVO.skill_id) return;
    // Before `PlayUpgrade`, whose delayed step reads the record from the context.
    cards.skillCardVO = *record;
    if (renderImage->Box()) return PlayUpgrade();
    InitAllLevels(*record);
    SetView();
}

void UIHomeCardUpView::PlayUpgrade() {
    constexpr float kAwaySeconds = 0.35f;
    constexpr float kEffectAt = 0.15f;
    constexpr float kBackSeconds = 0.5f;
    Tweens::Kill(cardItem);
    ShowControls(false);
    // The new level is filled in at 0.15 seconds, while the card is still moving away and the
    // effect starts. It is away at 0.35, when the controls return, and back in place at 0.85, when
    // the box plays its flow.
    CallLater(kEffectAt, [this] {
        PlaceUpgradeEffect();
        InitAllLevels(Cards().skillCardVO);
        SetView();
    });
    Tweens::MoveLocal(*cardItem, {0, 0, 50}, kAwaySeconds).OnComplete(Bind([this] {
        ShowControls(true);
        Tweens::MoveLocal(*cardItem, kCardPlace, kBackSeconds).SetEase(Ease::OutBack).OnComplete(Bind([this] {
            renderImage->Box()->PlayFlowAnimation();
        }));
    }));
}

void UIHomeCardUpView::PlaceUpgradeEffect() {
    constexpr float kEffectSeconds = 3;
    constexpr float kEffectDrop = 10;
    const auto box = renderImage->Box();
    // Asked again because this runs after a delay.
    if (!box) return;
    // Created beside the card, so that the pose below is set in the card's surroundings before the
    // effect changes its parent.
    Node& effect = Instantiate(*upupup, cardItem->Parent());
    effect.SetLocalScale(1);
    effect.SetLocalPosition(Vec3(0));
    effect.SetLocalEuler({0, -90, 0});
    // Left in the box's own world, so that the card's tweens do not carry it along.
    effect.SetParentKeepingWorldPose(box->Owner());
    // After the change of parent, so the drop is measured along the box's own axes.
    effect.SetLocalPosition(effect.LocalPosition() - Vec3(0, kEffectDrop, 0));
    AutoDestroy::After(kEffectSeconds, effect);
}

void UIHomeCardUpView::ShowControls(bool shown) {
    // Hidden by scale, so the nodes stay active and keep what `CheckPrevNext` has set.
    Owner().Child("Controls").SetLocalScale(shown ? 1 : 0);
}

}  // namespace Yoln
