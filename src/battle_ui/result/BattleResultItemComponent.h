#pragma once

#include "core/Prelude.h"

namespace Yoln {

struct UserVo;

/// One player's row of the ranking.
class BattleResultItemComponent final : public Component {
public:
    static void Describe(Fields<BattleResultItemComponent>& fields);

    void Show(const UserVo& userVo, bool isBountyRoom);

private:
    void ShowStreak(const UserVo& userVo, bool isBountyRoom);
    void ShowAward(const UserVo& userVo, bool isBountyRoom);

    Ref<Image> m_flag;
    Ref<Text> m_order;
    Ref<Text> m_nick;
    Ref<Node> m_own;  // marks the local player's row
    Ref<Image> bgWinStreak;
    Ref<Text> lbWinStreak;
    Ref<Text> lbAwardCash;
};

}  // namespace Yoln
