/*
 * Opens the confirm dialog and the notice dialog through ContextMgr, answers them with taps and
 * checks that their callbacks run and that they go away when they should.
 */
#include "support/game/GameTest.h"
#include "ui/dialogs/UIBulletinVoContext.h"
#include "ui/dialogs/UIConfirmExitContext.h"
#include "ui/screens/ContextMgr.h"
#include "ui/screens/ViewMgr.h"

namespace Yoln::Testing {
namespace {

using DialogsTest = GameTest;

BulletinVo Notice(std::string title, bool closable) {
    BulletinVo notice;
    notice.Title = std::move(title);
    notice.CanBeClosed = closable;
    return notice;
}

TEST_F(DialogsTest, TheConfirmDialogRunsItsAnswerEvenOneThatDestroysIt) {
    auto& screens = ContextMgr::Instance();
    screens.Open<UIConfirmExitContext>(nullptr, nullptr);
    Tap("UIConfirmView/Cancel");
    // Cancelling removes the view from the cache as well, not just from the screen.
    EXPECT_FALSE(ViewMgr::Instance().InViewsCache(UiType::UIConfirmView));

    bool openWhileAnswering = false;
    screens.Open<UIConfirmExitContext>("确定要投降吗？", "warning", [&] {
        // Read before Clean, which destroys the dialog while its own answer is still running.
        openWhileAnswering = screens.ViewInOpenedList(UiType::UIConfirmView);
        screens.Clean();
    });
    Wait(1);
    Shot("confirm");
    Tap("UIConfirmView/Confirm");
    EXPECT_TRUE(openWhileAnswering);
    EXPECT_FALSE(IsShown("UIConfirmView"));
}

TEST_F(DialogsTest, NoticesTurnUntilOneCannotBeClosed) {
    ContextMgr::Instance().Open<UIBulletinVoContext>(std::vector{Notice("一", true), Notice("二", false)}, nullptr);
    // The first tap turns to the second notice; the other two must leave that one standing,
    // because it cannot be closed.
    for (int tap = 0; tap < 3; ++tap) Tap("UIBulletinView/Page");
    EXPECT_EQ(TextOf("UIBulletinView/Title"), "二");
}

TEST_F(DialogsTest, AnEmptyListOfNoticesClosesAtOnceAndReports) {
    int closed = 0;
    ContextMgr::Instance().Open<UIBulletinVoContext>(std::vector<BulletinVo>(), [&] { ++closed; });
    Wait(1);
    // With nothing to show, the callback still runs, and exactly once.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ContextMgr::Instance().ViewInOpenedList(UiType::UIBulletinView));
}

}  // namespace
}  // namespace Yoln::Testing
