#pragma once

#include <deque>

#include "battle/vos/BubbleData.h"
#include "battle_ui/bubbles/BubblePlacement.h"
#include "core/Prelude.h"
#include "core/events/EventPayloads.h"

namespace Yoln {

/// A pooled number label. A free one stays active, at scale 0.
class BubbleComponent final : public Component {
public:
    bool Spawned = false;
    /// Its way in the pool's space, and when it sets out, which the labels launched after it keep clear of.
    BubblePlacement::Flight flight;
    float opacity = 1;
    /// Launched in this frame, and not yet placed.
    bool unplaced = false;
};

/// Draws what floats over the battlefield: combat numbers, name tags and the pets' bars. Numbers are queued, and drawn
/// at the end of the frame within a time budget.
class BubblesMgr final : public Component {
public:
    static void Describe(Fields<BubblesMgr>& fields);

    /// How many times labels have been spread: once for each spot and frame with labels, however many it has.
    int Spreads() const { return _spreads; }

private:
    struct Label;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine ReadBubbleQueue();
    void NewBubble(const BubbleData& bd);
    void NewDianBubble(const BubbleData& bd);
    const std::shared_ptr<Font>& ParseFont(const BubbleData& bd) const;
    /// Shows the label, lets it drift and fade, and frees it.
    void Launch(const Label& label);
    /// Chooses the drifts and launches of the labels launched in this frame, once for each spot, so that they keep
    /// clear of each other and of the labels in sight with them.
    void PlaceLaunched();
    static void Fly(BubbleComponent& bubble);
    BubbleComponent& Spawn();
    static void Despawn(BubbleComponent& bubble);

    void AddNameTag(Ref<HeroComponent> hero);
    void AddPetBar(const PetAdded& added);

    Ref<Node> m_number;
    Ref<Node> m_nameTag;
    Ref<Node> m_petBar;
    std::shared_ptr<Font> _font;
    std::shared_ptr<Font> _fontC;

    Ref<Node> _poolRt;
    Ref<Canvas> _rootCanvas;
    std::deque<BubbleData> _bubbleQueue;
    std::vector<Ref<BubbleComponent>> _bubblesPool;  // never shrinks
    std::vector<Ref<BubbleComponent>> _launchedThisFrame;
    int _spreads = 0;
};

}  // namespace Yoln
