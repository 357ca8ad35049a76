/*
 * Adds toasts through ToptipManager and checks which texts can be seen as time passes. The manager
 * is instantiated from its template before each test, and Visible reads its toasts back. Time
 * moves only through Wait, so the checks depend on the sums of the waits.
 */
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "net/records/UserVo.h"
#include "support/game/GameTest.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToastsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Instantiate(*Assets::Load<Template>("Prefabs/UI/Helper/ToptipManager"));
    }

    static std::vector<std::string> Visible() {
        std::vector<std::string> texts;
        for (const auto& toast : ToptipManager::Instance().Owner().FindAllInChildren<Toptip>()) {
            // A faded toast may still exist under the manager, so the alpha decides whether it
            // counts as shown.
            if (toast->canvasGroup->Alpha() > 0) texts.push_back(toast->label->VisibleText());
        }
        return texts;
    }
};

TEST_F(ToastsTest, ANewToastCutsTheHoldOfTheOneShownAndThenHasItsFullTime) {
    ToptipManager::AddMessage("first");
    Wait(1);
    ToptipManager::AddAlert("second");
    Wait(0.4);
    // 1.4 s in: the second toast has been waiting for 0.4 s while the first goes away.
    EXPECT_THAT(Visible(), ElementsAre("first"));
    Wait(4.8);
    // 6.2 s in, 5.2 s after the second was added, it is still up; half a second later it is gone.
    EXPECT_THAT(Visible(), ElementsAre("second"));
    Wait(0.5);
    EXPECT_THAT(Visible(), IsEmpty());
}

TEST_F(ToastsTest, ATipIdReplacesALoneToastAndKillingAllTweensStrandsNone) {
    ToptipManager::AddMessage("old", "id");
    Wait(1);
    const auto toast = ToptipManager::AddMessage("new", "id");
    Wait(1);
    EXPECT_THAT(Visible(), ElementsAre("new"));

    Tweens::KillAll();
    // The toasts' own tweens died with the rest, so the manager has to be told or they would never
    // be hidden.
    ToptipManager::OnTweenKillAll();
    Wait(5);
    EXPECT_THAT(Visible(), IsEmpty());
    // The toast has already gone by now, and hiding it again must do no harm.
    ToptipManager::Instance().HideItem(toast);
}

TEST_F(ToastsTest, StackedToastsMoveUpWhenTheSlotsAreFull) {
    ToptipManager::Instance().moveUp = true;
    std::vector<Ref<Toptip>> toasts;
    for (int i = 0; i < 5; ++i) toasts.push_back(ToptipManager::AddMessage(std::to_string(i)));
    // Positions run from -1 to 3: the fifth toast finds slots 0 to 3 taken and pushes the oldest
    // up to -1.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(toasts[i]->position, i - 1);
    // Hiding one from the middle must not keep the others from timing out.
    ToptipManager::Instance().HideItem(toasts[2]);
    Wait(6);
    EXPECT_THAT(Visible(), IsEmpty());
}

TEST_F(ToastsTest, TheIncomeToastNamesOnlyWhatWasEarned) {
    UserVo user;
    // Parts that are 0 are left out of the text: no interest and no losing award.
    user.AddMoneyMsg = Sfs::Object{{"base", 3}, {"interest", 0}, {"wonAward", 2}, {"lostAward", 0}};
    ToptipManager::AddMoneyMsg(user);
    Wait(1);
    Shot("toast-income");
    EXPECT_THAT(Visible(), ElementsAre("新回合卡牌已刷新 获得金币+3 连胜+2  "));
}

TEST_F(ToastsTest, TheIncomeToastLeavesOutAMistypedPart) {
    UserVo user;
    // The numbers given as strings are skipped, not converted, so only the winning streak is
    // named.
    user.AddMoneyMsg = Sfs::Object{{"base", "3"}, {"haveWerewolf", "1"}, {"wonAward", 2}};
    ToptipManager::AddMoneyMsg(user);
    Wait(1);
    EXPECT_THAT(Visible(), ElementsAre("新回合卡牌已刷新  连胜+2  "));
}

TEST_F(ToastsTest, ANicknameCarriesNoTagsAndAPlayerWithoutAHeroGetsNoToast) {
    const Card* card = ConfigMgr::Instance().Get<Card>("c43");
    UserVo user;
    user.NickName = "<size=99>我";
    ToptipManager::AddMessageGoldCard(&user, card);
    Wait(1);
    // The user has no heroVo yet, so no toast appears.
    EXPECT_THAT(Visible(), IsEmpty());

    user.heroVo = std::make_shared<HeroVo>();
    user.heroVo->ConfigId = "h1";
    ToptipManager::AddMessageGoldCard(&user, card);
    Wait(1);
    Shot("toast-gold");
    // The tag in the nickname shows up as plain text instead of changing the size.
    EXPECT_THAT(Visible(), ElementsAre("<size=99>我 获得金色卡牌"));

    ToptipManager::AddMessageWins(&user, "三连胜", &user, nullptr);
    Wait(2);
    Shot("toast-streak");
    EXPECT_THAT(Visible(), ElementsAre("<size=99>我"));
}

}  // namespace
}  // namespace Yoln::Testing
