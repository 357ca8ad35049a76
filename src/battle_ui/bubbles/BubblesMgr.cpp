#include "battle_ui/bubbles/BubblesMgr.h"

#include <algorithm>

#include "battle/actors/HeroComponent.h"
#include "battle/vos/Action.h"
#include "battle_ui/bubbles/BubbleFollowed.h"
#include "battle_ui/bubbles/BubblePetComponent.h"
#include "battle_ui/bubbles/BubblePlacement.h"
#include "battle_ui/bubbles/BubbleStyle.h"
#include "battle_ui/bubbles/OverWorld.h"
#include "core/R.h"
#include "core/events/EventMgr.h"
#include "core/util/ColorHelper.h"
#include "core/util/CoroutineHelper.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

namespace {

constexpr int kBudgetMilliseconds = 50;
constexpr int kCanvasSearchDepth = 100;
using BubblePlacement::kDriftSeconds;
using BubblePlacement::kFadeInSeconds;
using BubblePlacement::kFadeOutSeconds;
constexpr float kPlainLift = 50;
constexpr float kGainOpacity = 0.8f;
constexpr std::uint32_t kDianColor = 0xFF88C8FF;

/// The text and icon of a shown label around its position: the value starts at its pivot and runs right, and the
/// icon ends at its own pivot, on the value's left.
Rect Extent(const Node& label, bool withIcon) {
    const Node& value = label.Child("Value");
    const auto& text = value.Get<Text>();
    const Vec2 at = value.AnchoredPosition();
    const Vec2 size = Vec2(text.PreferredWidth(), text.PreferredHeight()) * Vec2(value.LocalScale());
    Rect extent{{at.x, at.y - size.y / 2}, {at.x + size.x, at.y + size.y / 2}};
    if (withIcon) {
        const Node& icon = label.Child("Icon");
        extent.min.x = std::min(extent.min.x, icon.AnchoredPosition().x - icon.Size().x * icon.LocalScale().x);
    }
    return extent;
}

}  // namespace

struct BubblesMgr::Label {
    std::string text;
    std::string icon;
    std::uint32_t color;
    int fontSize;
    FontPtr font;
    Vec2 origin;
    /// Of the random distance along the label's line: negative falls.
    float rise = -1;
    float opacity = 1;
};

void BubblesMgr::Describe(Fields<BubblesMgr>& fields) {
    fields.Add("m_number", &BubblesMgr::m_number)
        .Add("m_nameTag", &BubblesMgr::m_nameTag)
        .Add("m_petBar", &BubblesMgr::m_petBar)
        .Add("_font", &BubblesMgr::_font)
        .Add("_fontC", &BubblesMgr::_fontC);
}

void BubblesMgr::OnCreate() {
    _poolRt = Node::Create("BubblesPool", Owner());
    _poolRt->Stretch();
    _rootCanvas = UIHelper::FindRootCanvas(Owner(), kCanvasSearchDepth);

    Listen(EventConst::NewBubble, *this, [this](const BubbleData& bd) {
        if (bd.ActionData && BubbleStyle::CanNewBubble(*bd.ActionData)) _bubbleQueue.push_back(bd);
    });
    Listen(EventConst::AddBubbleFollowed, *this, [this](Ref<HeroComponent> hero) { AddNameTag(hero); });
    Listen(EventConst::AddBubblePet, *this, [this](const PetAdded& added) { AddPetBar(added); });
    Listen(EventConst::UpdateStatus, *this, [this](R::BattleStatus status) {
        if (status != R::BattleStatus::Ready) return;
        for (const Ref<BubbleComponent>& bubble : _bubblesPool) Despawn(*bubble);
    });
}

void BubblesMgr::OnStart() {
    RestartRoutine(ReadBubbleQueue(), "ReadBubbleQueue");
}

void BubblesMgr::OnDestroy() {
    UnlistenAll(*this);
}

Routine BubblesMgr::ReadBubbleQueue() {
    while (true) {
        co_await EndOfFrame();
        CoroutineHelper::StartTimer();
        while (!_bubbleQueue.empty() && !CoroutineHelper::CheckIfPassed(kBudgetMilliseconds)) {
            NewBubble(_bubbleQueue.front());
            _bubbleQueue.pop_front();
        }
        PlaceLaunched();
    }
}

void BubblesMgr::NewBubble(const BubbleData& bd) {
    const Action& action = *bd.ActionData;
    Label label{.text = BubbleStyle::ParseMsg(action),
                .icon = BubbleStyle::ParseIcon(action),
                .color = BubbleStyle::ParseColor(action),
                .fontSize = BubbleStyle::ParseFontSize(action),
                .font = ParseFont(bd),
                .origin = OverWorld(*_rootCanvas, bd.WorldCamera, bd.WorldPos)};
    // Plain numbers rise, clear of the special ones.
    if (label.icon.empty() && !action.IsMissing) {
        label.origin.y += kPlainLift;
        label.rise *= -2;
    }
    if (action.Type == ActionType::HpAdd || action.Type == ActionType::MpModify) {
        label.rise /= 2;
        label.opacity = kGainOpacity;
    }
    Launch(label);
    NewDianBubble(bd);
}

void BubblesMgr::NewDianBubble(const BubbleData& bd) {
    const Action& action = *bd.ActionData;
    if (!BubbleStyle::HasDian(action)) return;
    Launch({.text = BubbleStyle::ParseDianMsg(action),
            .icon = "dian",
            .color = kDianColor,
            .fontSize = BubbleStyle::ParseFontSize(action),
            .font = _fontC,
            .origin = OverWorld(*_rootCanvas, bd.WorldCamera, bd.WorldPos)});
}

const FontPtr& BubblesMgr::ParseFont(const BubbleData& bd) const {
    return bd.ActionData->IgnoreDmg ? _font : _fontC;
}

void BubblesMgr::Launch(const Label& label) {
    BubbleComponent& bubble = Spawn();
    Node& node = bubble.Owner();
    node.SetLocalScale(1);

    const Ref<Image> icon = node.Get<Image>("Icon");
    icon->Owner().SetActive(false);
    if (!label.icon.empty()) UIUtils::SetUISprite(icon, label.icon, {}, [icon] { icon->SetNativeSize(); });
    auto& value = node.Get<Text>("Value");
    value.SetText(label.text);
    value.SetColor(ColorHelper::HexToColor(label.color));
    value.SetFontSize(label.fontSize);
    value.SetFont(label.font);

    bubble.flight = {.origin = label.origin, .extent = Extent(node, !label.icon.empty()), .rise = label.rise};
    bubble.opacity = label.opacity;
    // Shown at the end of the frame, once every label launched with it is known.
    node.Get<CanvasGroup>().SetAlpha(0);
    bubble.unplaced = true;
    _launchedThisFrame.emplace_back(bubble);
}

void BubblesMgr::PlaceLaunched() {
    // The labels already in flight, and those placed in this frame so far, which the next spot keeps clear of.
    std::vector<BubblePlacement::Flight> taken;
    for (const Ref<BubbleComponent>& bubble : _bubblesPool) {
        if (bubble->Spawned && !bubble->unplaced) taken.push_back(bubble->flight);
    }
    auto unplaced = _launchedThisFrame.begin();
    while (unplaced != _launchedThisFrame.end()) {
        // Those of one spot move to the front of what is left, in their order.
        constexpr float kSameSpot = 1;
        const Vec2 spot = (*unplaced)->flight.origin;
        const auto others = std::stable_partition(unplaced, _launchedThisFrame.end(), [&](Ref<BubbleComponent> each) {
            return glm::distance(each->flight.origin, spot) < kSameSpot;
        });
        std::vector<BubblePlacement::Flight> together;
        for (auto each = unplaced; each != others; ++each) together.push_back((*each)->flight);
        const std::vector<BubblePlacement::Flight> ways = BubblePlacement::Spread(together, taken, Time::Now());
        ++_spreads;
        for (std::size_t i = 0; i < ways.size(); ++i) {
            BubbleComponent& bubble = *unplaced[static_cast<std::ptrdiff_t>(i)];
            bubble.flight = ways[i];
            bubble.unplaced = false;
            // A label freed before the end of its frame, as on entering Ready, stays free.
            if (!bubble.Spawned) continue;
            taken.push_back(ways[i]);
            Fly(bubble);
        }
        unplaced = others;
    }
    _launchedThisFrame.clear();
}

void BubblesMgr::Fly(BubbleComponent& bubble) {
    Tweens::Kill(bubble);
    Node& node = bubble.Owner();
    const BubblePlacement::Flight& flight = bubble.flight;
    node.SetAnchoredPosition(flight.origin);
    // Fading the group, unlike the graphics' colours, rebuilds no mesh.
    auto& group = node.Get<CanvasGroup>();
    group.SetAlpha(0);
    // Despawning kills the sequence, so a label freed while held back never sets out.
    Sequence(bubble)
        .AppendInterval(static_cast<float>(flight.launch - Time::Now()))
        .Append(Tweens::MoveAnchored(node, flight.origin + flight.drift, kDriftSeconds).SetEase(Ease::OutQuart))
        .Join(Tweens::Fade(group, bubble.opacity, kFadeInSeconds))
        .Append(Tweens::Fade(group, 0, kFadeOutSeconds))
        .OnComplete([&bubble] { Despawn(bubble); });
}

BubbleComponent& BubblesMgr::Spawn() {
    auto free = std::ranges::find_if(_bubblesPool, [](Ref<BubbleComponent> bubble) { return !bubble->Spawned; });
    if (free == _bubblesPool.end()) {
        Node& copy = Instantiate(*m_number, _poolRt);
        copy.name = fmt::format("{0}_{1}", m_number->name, _bubblesPool.size());
        copy.SetActive(true);
        free = _bubblesPool.emplace(free, copy.Add<BubbleComponent>());
    }
    (*free)->Spawned = true;
    return **free;
}

void BubblesMgr::Despawn(BubbleComponent& bubble) {
    // A label that is freed early must not be freed again in the middle of its next use.
    Tweens::Kill(bubble);
    bubble.Owner().SetLocalScale(0);
    bubble.Spawned = false;
}

void BubblesMgr::AddNameTag(Ref<HeroComponent> hero) {
    if (!hero || hero->bubble) return;
    // In front of the numbers, so that a name stays readable under the hits of its fight.
    Node& tag = Instantiate(*m_nameTag, Owner());
    tag.Get<BubbleFollowed>().SetHero(*hero, _rootCanvas);
    tag.SetActive(true);
}

void BubblesMgr::AddPetBar(const PetAdded& added) {
    if (!added.pet || !added.petVo) return;
    // Behind the numbers, and so behind the name tags too.
    Node& bar = Instantiate(*m_petBar, Owner());
    bar.SetSiblingIndex(_poolRt->SiblingIndex());
    bar.SetActive(true);
    bar.Get<BubblePetComponent>().SetHero(*added.pet, added.petVo, _rootCanvas);
}

}  // namespace Yoln
