#pragma once

#include "core/Prelude.h"
#include "engine/render/Material.h"

namespace Yoln {

class MarkComponent;
struct BuffVo;
struct HeroVo;
struct StatusBarItem;

/// The widgets of the left or the right half of `StatusBarInBattle`.
class StatusBarSide {
public:
    struct Bars {
        Ref<Image> hpBg;  ///< trails behind `hp`
        Ref<Image> hp;
        Ref<Image> mp;
        Ref<Text> text;
    };

    static Color BuffTextColor(const BuffVo& buffVo);

    StatusBarSide() = default;
    /// Finds the rest of the widgets under the status bar's group.
    StatusBarSide(const Node& group, bool left, Bars sideBars);

    /// Draws both bars and the figures at once.
    void ShowValues(const StatusBarItem& item) const;
    /// The trailing bar follows behind.
    void AnimationHp(const StatusBarItem& item) const;
    void AnimationMp(const StatusBarItem& item) const;
    void AnimationHpUpperLimit(const StatusBarItem& item) const;

    void RefreshBuffs(const HeroVo& hero, const MaterialPtr& gray) const;
    /// A mark's badge is made when it is first needed, and kept for whichever hero comes to this side next.
    void RefreshMarks(const HeroVo& hero, const Node& badgeTemplate);
    void RefreshStatus(const HeroVo& hero) const;

    Bars bars;
    Ref<Node> dizzy;
    Ref<Node> disarmed;
    Ref<Node> silence;

private:
    struct BuffSlot {
        Ref<Image> icon;
        Ref<Text> level;
    };

    void ShowFigures(const StatusBarItem& item, float mana) const;
    /// Stops the trailing bar, and answers the new fill.
    float ShowHp(const StatusBarItem& item) const;

    std::vector<BuffSlot> _buffs;  // of the buffs "1" to "5"
    Ref<Node> _markParent;
    std::vector<Ref<MarkComponent>> _marks;
};

}  // namespace Yoln
