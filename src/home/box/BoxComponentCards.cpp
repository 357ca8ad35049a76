/*
 * Shows the items of an opened chest as cards in front of the box's camera and keeps them moving.
 * Both ShowResult3D overloads start with BeginResult, put their cards under cardGroup and end in
 * PlayFlyAnimation. A card that has landed goes on to FlowAnimtion3D, which swings it about the
 * place and angles it has at that moment. The steps are linked by the active flag of cardGroup's
 * children: BeginResult clears it, the overloads set it on the cards in use, and PlayFlyAnimation
 * passes over hidden children.
 */
#include "core/config/ConfigMgr.h"
#include "core/config/LevelUpUtils.h"
#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/box/BoxComponent.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

namespace {

constexpr float kCardScale = 0.015f;
constexpr float kLoneCardZoom = 1.2f;

/// Up to two cards stand in one row; more in two, the longer one below.
void Place(Node& card, int index, int count) {
    // Three cards give inTopRow 1: index 0 stands in the middle at y 5, while indexes 1 and 2
    // become columns 0 and 1 at x 3.5 and -3.5, y -5.2. Two cards share one row at y 0.
    const int inTopRow = count > 2 ? count / 2 : count;
    const bool top = index < inTopRow;
    const int column = top ? index : index - inTopRow;
    const float side = top && inTopRow == 1 ? 0.0f : column % 2 == 0 ? 1.0f : -1.0f;
    card.SetLocalPosition({3.5f * side, top ? (count > 2 ? 5.0f : 0.0f) : -5.2f, 0});
    card.SetLocalEuler({0, 0, -4 * side});
}

void ShowCount(Node& card, int fragments, bool shown) {
    card.Get<Text>("Count/Text").SetText(std::to_string(fragments));
    card.Child("Count").SetActive(shown);
}

void FillHeroCard(Node& card, const Hero& hero, const HomeHeroVO& item) {
    card.Get<Text>("HeroName").SetText(hero.Name());
    UIUtils::SetSprite(card.Get<Image>("Mask/Hero"), "Textures/Hero/" + hero.Icon, hero.Icon);
    UIUtils::SetUIGenres(card.Get<Image>("gen1"), card.Get<Image>("gen2"), hero.GoodGenre());
    // A hero without fragments shows no count, whereas a card tile shows its count even at 0.
    ShowCount(card, item.fragment, item.fragment > 0);
}

void FillCardTile(Node& tile, const Card& card, const HomeSkillVO& item) {
    UIUtils::SetUIGenres(tile.Get<Image>("gen1"), tile.Get<Image>("gen2"), card.Genre());
    tile.Get<Text>("Desc").SetText(card.Des(0));
    tile.Get<Text>("Name").SetText(card.Name());
    ShowCount(tile, item.fragment, true);
    UIUtils::SetSpriteFromAtlas(tile.Get<Image>("icon"), "Card", card.Icon);
    tile.Child("qualityGlow").SetActive(false);
    if (item.level > 1)
        UIUtils::SetUISprite(tile.Get<Image>("qualityGlow"), LevelUpUtils::GetCardStarLevelBG(item.level));
    UIUtils::SetCardQualityBG(tile.Get<Image>(), card.Quality);
}

/// Swings each axis on which `low` and `high` differ between the two, for ever and out of step with the others.
void Swing(Node& target, Vec3 low, Vec3 high, Vec3 seconds, Ease ease, void (Node::*apply)(Vec3)) {
    // The setter takes a whole vector, so the axes share one value; with a copy each, every write
    // would throw the other two axes back to `low`. The tweens outlive this call, hence the shared
    // pointer.
    const auto value = std::make_shared<Vec3>(low);
    for (int axis = 0; axis < 3; ++axis) {
        if (low[axis] == high[axis]) continue;
        const auto write = [&target, value, axis, apply](float next) {
            (*value)[axis] = next;
            (target.*apply)(*value);
        };
        // With 5 seconds given, one pass takes 5 to 6 and starts somewhere within its first 5, so
        // neither the axes nor neighbouring cards move in step.
        Tweens::Value(target, low[axis], high[axis], seconds[axis] + Random::Range(0.0f, 1.0f), write)
            .SetEase(ease)
            .SetLoops(Tween::kForever, Loop::Yoyo)
            .Seek(Random::Range(0.0f, seconds[axis]));
    }
}

}  // namespace

void BoxComponent::BeginResult() {
    ChangeToResultCameraStatus();
    // Hidden, not destroyed: the templates "hero_1" and "Card_1" are children too, and the next
    // result clones or reuses them.
    for (const auto& card : cardGroup->Children()) card->SetActive(false);
}

void BoxComponent::ShowResult3D(const std::vector<BoxItem>& items) {
    BeginResult();
    const auto count = static_cast<int>(items.size());
    for (int index = 0; index < count; ++index) {
        const auto* heroItem = std::get_if<HomeHeroVO>(&items[index]);
        const auto* cardItem = std::get_if<HomeSkillVO>(&items[index]);
        const Hero* hero = heroItem ? ConfigMgr::Instance().Get<Hero>(heroItem->hero_id) : nullptr;
        const Card* skill = cardItem ? ConfigMgr::Instance().Get<Card>(cardItem->skill_id) : nullptr;
        // Items that are neither hero nor card are passed over quietly; an id that the config
        // lacks is logged. Both still count towards `count` and `index`, so their places stay
        // empty.
        if (!hero && !skill) {
            if (heroItem || cardItem) Log::Error("The box holds the unknown {}", ToItem(items[index]).Id);
            continue;
        }

        Node& original = cardGroup->Child(hero ? "hero_1" : "Card_1");
        // A lone card is the template itself, at its own position and scaled to 0.015 * 1.2 =
        // 0.018. Several are clones, since two heroes would otherwise fight over one node.
        Node& card = count == 1 ? original : Instantiate(original, cardGroup);
        if (count > 1) Place(card, index, count);
        card.SetLocalScale(kCardScale * (count == 1 ? kLoneCardZoom : 1));
        card.Get<Canvas>().worldCamera = m_camera;
        card.SetActive(true);
        if (hero) FillHeroCard(card, *hero, *heroItem);
        if (skill) FillCardTile(card, *skill, *cardItem);
    }
    PlayFlyAnimation();
}

void BoxComponent::ShowResult3D(int count, const GetItemObj& getItemObj, const PostGetItemObj& postGetItemObj) {
    BeginResult();
    for (int index = 0; index < count; ++index) {
        Node& card = getItemObj(index);
        Canvas* canvas = card.TryGet<Canvas>();
        if (!canvas) {
            canvas = &card.Add<Canvas>();
            canvas->renderMode = Canvas::RenderMode::World;
        }
        canvas->worldCamera = m_camera;
        card.SetParent(cardGroup);
        card.SetActive(true);
        card.SetLayerRecursively(LayerNamed("Box"));
        card.SetLocalScale(kCardScale);
        card.SetLocalPosition(Vec3(0));
        // Runs after the default scale and position are set, so it can change them. With two cards
        // or more, Place then sets position and tilt once more.
        if (postGetItemObj) postGetItemObj(index, card);
        if (count > 1) Place(card, index, count);
    }
    PlayFlyAnimation();
}

void BoxComponent::PlayFlyAnimation() {
    constexpr float kFlySeconds = 0.35f;
    constexpr float kLongestDelay = 0.15f;
    for (const Ref<Node>& card : cardGroup->Children()) {
        if (!card->IsActive()) continue;
        Tweens::Kill(card);
        const Vec3 place = card->LocalPosition();
        // The target is read first, because the card now jumps to z 100 to start its flight. The
        // last card lands within 0.15 + 0.35 = 0.5 seconds.
        card->SetLocalPosition({0, 0, 100});
        Tweens::MoveLocal(*card, place, kFlySeconds)
            .SetDelay(Random::Range(0.0f, kLongestDelay))
            .SetEase(Ease::InOutBack)
            .OnComplete(Bind([this, card] { FlowAnimtion3D(*card); }));
    }
}

void BoxComponent::PlayFlowAnimation() {
    for (const Ref<Node>& card : cardGroup->Children()) {
        if (!card->IsActive()) break;
        Tweens::Kill(card);
        FlowAnimtion3D(*card);
    }
}

// Takes the current transform as the rest pose, which is why the flight calls it on completion:
// started earlier, the card would swing about a point on its way.
void BoxComponent::FlowAnimtion3D(Node& target) const {
    const Vec3 position = target.LocalPosition();
    const Vec3 angles = target.LocalEuler();
    const Vec3 scale = target.LocalScale();
    Swing(target, position - flowPos, position + flowPos, flowPosTime, flowPosEase, &Node::SetLocalPosition);
    Swing(target, angles - flowRot, angles + flowRot, flowRotime, flowRotEase, &Node::SetLocalEuler);
    // An equal, non-zero flowScale is a factor, reached once and kept. Other values are added to
    // the scale and swung; the default of 0 makes both ends equal, so Swing starts no tween.
    if (flowScale.x != 0 && flowScale == Vec3(flowScale.x)) {
        Tweens::Scale(target, scale * flowScale.x, flowScaleTime.x);
    } else {
        Swing(target, scale, scale + flowScale, flowScaleTime, flowScaleEase, &Node::SetLocalScale);
    }
}

}  // namespace Yoln
