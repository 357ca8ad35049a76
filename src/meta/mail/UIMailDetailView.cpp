/*
 * Shows one mail and lets the player claim its attachments or delete it. Enter marks a new mail as
 * read and SetView then fills the screen from the mail in the context; a claim runs SetView again
 * through its callback. MailRules::IsClaimable decides both which button shows and which click
 * counts, so the two agree.
 */
#include "meta/mail/UIMailDetailView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "home/page/Widgets.h"
#include "meta/mail/MailGetItem.h"
#include "meta/mail/MailRules.h"
#include "meta/mail/UIMailDetailContext.h"
#include "net/api/APIMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void UIMailDetailView::Describe(Fields<UIMailDetailView>& fields) {
    fields.Inherit<BaseView>()
        .Add("btnBack", &UIMailDetailView::btnBack)
        .Add("buttonGet", &UIMailDetailView::buttonGet)
        .Add("btnDelete", &UIMailDetailView::btnDelete)
        .Add("itemList", &UIMailDetailView::itemList)
        .Add("content", &UIMailDetailView::content)
        .Add("title", &UIMailDetailView::title)
        .Add("title1", &UIMailDetailView::title1)
        .Add("canGetTT", &UIMailDetailView::canGetTT)
        .Add("lineCount", &UIMailDetailView::lineCount);
}

void UIMailDetailView::OnCreate() {
    btnBack->SetOnClick([this] { OnBtnBackClick(); });
    for (const auto& button : {buttonGet, btnDelete}) button->SetOnClick([this, button] { OnButtonClick(button); });
}

void UIMailDetailView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // The status is changed only from the two unopened states, so opening a claimed mail again
    // does not set it back to read. The request needs no callback, since nothing that SetView
    // draws differs between unread and read.
    if (const int status = Mail()->status; status == MailVO::kUnread || status == MailVO::kJustArrived) {
        APIMgr::Instance().changeMailStatus({Mail()}, MailVO::kRead);
    }
    SetView();
}

const MailVOPtr& UIMailDetailView::Mail() const {
    return ContextAs<UIMailDetailContext>().mail;
}

void UIMailDetailView::SetView() {
    constexpr float kClaimedAlpha = 0.5f;
    MailVO& mail = *Mail();
    title->SetLiteral(mail.title);
    title1->SetText("发送时间：" +
                    TimeHelper::FormatDateTime(TimeHelper::LocalTimeFromUnixTimeSeconds(mail.send_time), "%Y/%m/%d"));
    content->SetLiteral(UIUtils::NewlineFake(mail.content, lineCount));

    SetShown(mail.HaveAttachment(), {itemList, canGetTT});
    MailGetItem::FillList(itemList->Owner(), mail);
    // Claimed attachments stay in view at half strength instead of disappearing.
    itemList->SetAlpha(mail.status == MailVO::kClaimed ? kClaimedAlpha : 1);
    SetShown(MailRules::IsClaimable(mail), {buttonGet});
    // Exactly one of the two buttons shows, so a mail with something left to claim can't be
    // deleted from here.
    SetShown(!MailRules::IsClaimable(mail), {btnDelete});
}

void UIMailDetailView::OnButtonClick(Ref<ButtonObject> button) {
    // The rule is asked again on the click, because the status may have changed since the buttons
    // were drawn.
    const bool claimable = MailRules::IsClaimable(*Mail());
    if (button == buttonGet && claimable) {
        APIMgr::Instance().changeMailStatus({Mail()}, MailVO::kClaimed, Bind([this] { SetView(); }));
    } else if (button == btnDelete && !claimable && Mail()->status != MailVO::kDeleted) {
        APIMgr::Instance().changeMailStatus({Mail()}, MailVO::kDeleted);
        // The screen closes without waiting for the answer, so the request has no callback that
        // would redraw it.
        CloseSelf();
    }
}

}  // namespace Yoln
