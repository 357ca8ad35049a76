/*
 * Leads the player through a list of notices. Enter copies the list and opens the first page; a
 * tap moves on if the current notice allows it, and moving past the last one closes the view. Exit
 * destroys the screen's object instead of keeping it hidden.
 */
#include "ui/dialogs/UIBulletinView.h"

#include "engine/anim/TweenPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void UIBulletinView::Describe(Fields<UIBulletinView>& fields) {
    fields.Inherit<BaseView>()
        .Add("title", &UIBulletinView::title)
        .Add("content", &UIBulletinView::content)
        .Add("icon", &UIBulletinView::icon)
        .Add("uIBulletinView", &UIBulletinView::uIBulletinView);
}

void UIBulletinView::Enter(const ContextPtr& context) {
    HidingView::Enter(context);
    _bulletinVos = ContextAs<UIBulletinVoContext>().BulletinsList;
    _currentShowIndex = -1;
    uIBulletinView->SetOnClick([this] { OnPageClick(); });
    ShowNextPage();
}

void UIBulletinView::Exit(const ContextPtr& context) {
    HidingView::Exit(context);
    DestroySelf();
}

void UIBulletinView::OnPageClick() {
    if (_currentShowIndex >= 0 && _bulletinVos[_currentShowIndex].CanBeClosed) ShowNextPage();
}

void UIBulletinView::ShowNextPage() {
    // With two notices the index goes to 0, then 1, and the next step closes. An empty list closes
    // straight from Enter, as -1 + 1 equals 0.
    if (_currentShowIndex + 1 == std::ssize(_bulletinVos)) {
        // Copied first, because CloseSelf leads to Exit, which destroys this view; nothing after
        // it may use a member.
        const auto closed = ContextAs<UIBulletinVoContext>().ClosedAction;
        CloseSelf();
        if (closed) closed();
        return;
    }
    const BulletinVo& notice = _bulletinVos[++_currentShowIndex];
    title->SetText(notice.Title);
    content->SetText(notice.Content);
    if (notice.Image.empty()) return;
    UIUtils::SetSpriteByUrl(icon, notice.Image);
    if (auto* animation = icon->Owner().TryGet<TweenPlayer>()) animation->Restart();
}

}  // namespace Yoln
