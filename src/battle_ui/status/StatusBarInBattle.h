#pragma once

#include <functional>

#include "battle_ui/status/StatusBarItem.h"
#include "battle_ui/status/StatusBarSide.h"
#include "core/events/EventPayloads.h"

namespace Yoln {

/// The bars, buffs and marks of the two heroes of the watched duel. It follows the values of every hero, so that
/// switching to another duel shows the right ones at once.
class StatusBarInBattle final : public Component {
public:
    static void Describe(Fields<StatusBarInBattle>& fields);

    /// Starts afresh from these heroes' records.
    void Init(const HeroActors& heroes);
    /// Null when that player has no item, or no actor any more.
    StatusBarItemPtr QueryItem(std::string_view openId) const;
    void HideGroup();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ListenToValues();
    void ListenToStates();
    void SetUpGuide();

    void ShowWatchedDuel();
    void ShowSide(StatusBarSide& side, const StatusBarItem& item);
    struct Shown {
        StatusBarSide* side = nullptr;  ///< null unless the hero is one of the two on show
        StatusBarItem* item = nullptr;
    };

    /// Several actors may carry one hero record, and each keeps its own values.
    void ForItemsOfHero(std::string_view heroId, const std::function<void(StatusBarItem&)>& change);
    Shown Showing(std::string_view heroId);
    void RefreshBuffs(const StatusBarItem& item);
    void RefreshMarks(const StatusBarItem& item);

    Ref<Image> m_leftHpBg, m_rightHpBg;
    Ref<Image> m_leftHp, m_rightHp;
    Ref<Image> m_leftMp, m_rightMp;
    Ref<Text> m_leftText, m_rightText;
    MaterialPtr _grayMaterial;

    Ref<Node> _group;
    StatusBarSide _left;
    StatusBarSide _right;
    std::vector<StatusBarItemPtr> _items;
    StatusBarItemPtr _currentLeft;
    StatusBarItemPtr _currentRight;
    Ref<Node> _lookAtMe;
};

}  // namespace Yoln
