/*
 * Runs the camp page's entry animations and sends evtUIHomeBattleView with false on entering and
 * true on leaving.
 */
#include "home/shell/UICampView.h"

#include "core/events/EventMgr.h"
#include "engine/anim/TweenPlayer.h"
#include "home/page/HomeEvents.h"

namespace Yoln {

void UICampView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    for (const auto& animation : anims) {
        animation->Rewind();
        animation->Rebuild();
        animation->Play();
    }
    // The first entry finds the list empty, so the loop above does nothing; the players collected
    // here are replayed from the second entry on.
    if (anims.empty()) anims = Owner().FindAllInChildren<TweenPlayer>();
    Dispatch(evtUIHomeBattleView, false);
}

void UICampView::Exit(const ContextPtr& context) {
    OneShotView::Exit(context);
    Dispatch(evtUIHomeBattleView, true);
}

}  // namespace Yoln
