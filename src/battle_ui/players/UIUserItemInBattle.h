#pragma once

#include "core/Prelude.h"
#include "net/records/UserVo.h"

namespace Yoln {

/// A row of the player list: the hero, the streak, the hit points or final place, and how this turn is going.
class UIUserItemInBattle final : public Component {
public:
    static void Describe(Fields<UIUserItemInBattle>& fields);

    void Show(UserVoPtr userVo);
    const UserVoPtr& HoldUserVo() const { return _holdUserVo; }

    /// Whether this player's home is the watched one.
    bool Selected() const { return m_selected->IsActive(); }
    void SetSelected(bool selected);

private:
    void ShowIdentity(const UserVo& user);
    void ShowStreak(int streak);
    void ShowStanding(const UserVo& user);
    void ShowStatus(const UserVo& user);
    void ShowLoss(const UserVo& user);

    Ref<Image> m_heroIcon;
    Ref<Text> m_userName;
    Ref<Text> m_heroName;
    Ref<Image> m_wonTimeIcon;
    Ref<Text> m_wonTimeText;
    Ref<Node> m_hp;
    Ref<Image> m_hpRing;
    Ref<Text> m_hpText;
    Ref<Node> m_order;
    Ref<Image> m_orderFlag;
    Ref<Text> m_orderText;
    Ref<Node> m_lost;
    Ref<Text> m_lostText;
    Ref<Node> m_status;
    Ref<Image> m_statusImage;
    Ref<Node> m_selected;
    Ref<Node> m_inView;

    UserVoPtr _holdUserVo;
};

}  // namespace Yoln
