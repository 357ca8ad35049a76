/*
 * Registers the component types of chat, mail, tasks, ranking, help, settings, rewards, shop and
 * collection through one function. The types are template arguments, so their headers have to be
 * included above, and the calls follow roughly the same feature folders.
 */
#include "meta/MetaComponents.h"

#include "meta/chat/ChatHub.h"
#include "meta/chat/ChatMessageItem.h"
#include "meta/chat/UIChatQuikView.h"
#include "meta/chat/UIChatView.h"
#include "meta/collection/UIHomeCardUpView.h"
#include "meta/collection/UIHomeCardView.h"
#include "meta/collection/UIHomeHeroPopupView.h"
#include "meta/collection/UIHomeHeroUpView.h"
#include "meta/collection/UIHomeHeroView.h"
#include "meta/help/UIFAQView.h"
#include "meta/mail/MailGetItem.h"
#include "meta/mail/UIMailDetailView.h"
#include "meta/mail/UIMailView.h"
#include "meta/ranking/RankingItem.h"
#include "meta/ranking/UIRankingView.h"
#include "meta/rewards/UIGetItemView.h"
#include "meta/settings/UIAgeVerifiedView.h"
#include "meta/settings/UIOpenScopeSettingView.h"
#include "meta/settings/UISettingView.h"
#include "meta/settings/UIShowFileView.h"
#include "meta/settings/UIShowQQGroupView.h"
#include "meta/shop/MallItems.h"
#include "meta/shop/UIAskMallView.h"
#include "meta/shop/UIBuyPassView.h"
#include "meta/shop/UICashPonView.h"
#include "meta/shop/UICostPopView.h"
#include "meta/tasks/ChallengeItems.h"
#include "meta/tasks/ItemPassedChallenge.h"
#include "meta/tasks/ItemTask.h"
#include "meta/tasks/UITaskChallengeView.h"
#include "meta/tasks/UITaskPassedView.h"
#include "meta/tasks/UITaskView.h"

namespace Yoln {

// A new screen or widget of these features needs its header above and its type in one of these
// lists. Not every type has a header of its own name: UIMallView, UIGetGoldView and
// ChallengeWeeklyView, for example, come in through headers that are named otherwise.
void RegisterMetaComponents() {
    RegisterComponents<ChatHub, ChatMessageItem, UIChatQuikView, UIChatView>();
    RegisterComponents<MailGetItem, UIMailDetailView, UIMailView>();
    RegisterComponents<ChallengeChapterView, ChallengeWeeklyView, ItemWeeklyChallenge, UITaskChallengeView>();
    RegisterComponents<ItemPassedChallenge, ItemTask, UITaskPassedView, UITaskView>();
    // Ranking and help share a call, as the help brings a single type.
    RegisterComponents<RankingItem, UIFAQView, UIRankingView>();
    RegisterComponents<UIAgeVerifiedView, UIOpenScopeSettingView, UISettingView, UIShowFileView, UIShowQQGroupView>();
    RegisterComponents<UIGetGoldView, UIGetItemView>();
    // The shop takes two calls, this one for its items and the next for its views.
    RegisterComponents<CardHeroItem, CardSkillItem, MallItem, MallItemBuyPass, MallItemHeader>();
    RegisterComponents<UIAskMallView, UIBuyPassView, UICashPonView, UICostPopView, UIMallView>();
    RegisterComponents<UIHomeCardUpView, UIHomeCardView, UIHomeHeroPopupView, UIHomeHeroUpView, UIHomeHeroView>();
}

}  // namespace Yoln
