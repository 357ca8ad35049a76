#pragma once

#include <deque>
#include <map>

#include "battle/vos/BubbleData.h"
#include "core/Prelude.h"
#include "core/events/EventPayloads.h"

namespace Yoln {

/// A pooled number label. A free one stays active, at scale 0.
class BubbleComponent final : public Component {
public:
    bool Spawned = false;
};

/// Draws what floats over the battlefield: combat numbers, name tags and the pets' bars. Numbers are queued, and drawn
/// at the end of the frame within a time budget.
class BubblesMgr final : public Component {
public:
    static void Describe(Fields<BubblesMgr>& fields);

private:
    struct Label;
    /// The numbers that one target has had in quick succession, which stand one under another.
    struct NumberStack {
        double until = 0;
        Vec2 drift{0};
        /// The highest that the top of a number of the stack reaches.
        float top = 0;
        /// From there down to the bottom of the last number.
        float depth = 0;
        int count = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine ReadBubbleQueue();
    void NewBubble(const BubbleData& bd);
    void NewDianBubble(const BubbleData& bd);
    const std::shared_ptr<Font>& ParseFont(const BubbleData& bd) const;
    /// Shows the label, lets it drift and fade, and frees it.
    void Launch(const Label& label);
    /// Puts the label under the ones of its target that are still close, and under the target's name tag.
    void StackUp(Label& label, const BubbleData& bd);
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
    /// By target, and by whether its numbers fall.
    std::map<std::pair<std::string, bool>, NumberStack> _stacks;
    // From the templates: where a number's text stands over its feet and how much it is enlarged, and where a name
    // tag's text ends below it.
    float _valueLift = 0;
    float _valueScale = 1;
    float _tagBottom = 0;
};

}  // namespace Yoln
