#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// The home page's count of chests, with the wait for the next one and the winning streak.
class HomeTreasureBox final : public Component {
public:
    static void Describe(Fields<HomeTreasureBox>& fields);

    /// `stampSeconds` is when the next chest is due, by the server's clock; 0 for never.
    void SetView(int count, int wins, std::int64_t stampSeconds);

private:
    void OnEnable() override;
    void OnDisable() override { isShow = false; }
    Routine TimerUpdate(std::int64_t stampSeconds);

    Ref<Text> lbCount;
    Ref<Text> lbTimer;
    Ref<Text> lbWins;
    Ref<Image> blueFire;
    Ref<Image> m_fill;
    bool isShow = true;
};

}  // namespace Yoln
