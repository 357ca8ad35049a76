#pragma once

#include <string>
#include <string_view>

namespace Yoln {

// clang-format off
#define YOLN_UI_TYPES(X) \
    X(None) \
    /* Common dialogs */ \
    X(UIConfirmView) X(UIBulletinView) \
    /* Home and lobby */ \
    X(UIHomeBattleView) X(UIOpenBoxView) X(UIHomeLostWinView) X(UIUserInfoView) X(UICampView) X(UIInviteView) \
    X(UIBountyPop) \
    /* In battle */ \
    X(UIReportView) X(UIUsersInBattleView) X(UIStoreView) X(UIHeroView) X(UIBattleFinishedView) X(UIBattleResultView) \
    X(UISettingInBattleView) X(UIComparisonView) X(UIStatView) X(UIDuanweiView) X(UIEquipmentView) X(UIModeView) \
    X(UIEarnView) \
    /* Meta-game */ \
    X(UIAgeVerifiedView) X(UIOpenScopeSettingView) X(UIRankingView) X(UIChatView) X(UIChatQuikView) \
    X(UIHomeHeroPopupView) X(UIHomeCardView) X(UIHomeHeroView) X(UIHomeHeroUpView) X(UIHomeCardUpView) X(UITaskView) \
    X(UITaskChallengeView) X(UITaskPassedView) X(UIMallView) X(UIGetGoldView) X(UIBuyPassView) X(UIGetItemView) \
    X(UICostPopView) X(UIAskMallView) X(UISettingView) X(UIMailView) X(UICashPonView) X(UIMailDetailView) \
    X(UIShowFileView) X(UIShowQQGroupView) X(UIFAQView) \
    /* Tutorial */ \
    X(UIGuideTipsView) X(UIGuideDesView) \
    /* Closed or asked about, but without a screen */ \
    X(UILoginView) X(UIRoomListView) X(UISkillUpgradeView) X(UIOpenBoxResultView)
// clang-format on

/// Names a screen. Its class, its template and its object in the scene bear the same name.
enum class UiType {
#define YOLN_MEMBER(name) name,
    YOLN_UI_TYPES(YOLN_MEMBER)
#undef YOLN_MEMBER
};

std::string Name(UiType type);
/// The archive that holds the screen's template.
std::string Path(UiType type);
std::string ToString(UiType type);

}  // namespace Yoln
