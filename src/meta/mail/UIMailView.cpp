/*
 * Runs the mailbox list and its bulk actions. SetView copies the mails from DataMgr, sorts the
 * copy and gives the list its count; the list then gets its rows from OnSetMailItem, by index into
 * that copy. Tapping a row opens the detail screen, and deleting or claiming in bulk sends the
 * matching mails to APIMgr, with SetView as the callback. Enter and Exit dispatch
 * evtUIHomeBattleView as a pair, false and then true.
 */
#include "meta/mail/UIMailView.h"

#include "core/events/EventMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/HomeEvents.h"
#include "meta/mail/MailGetItem.h"
#include "meta/mail/MailRules.h"
#include "meta/mail/UIMailDetailContext.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void UIMailView::Describe(Fields<UIMailView>& fields) {
    fields.Inherit<BaseView>()
        .Add("buttonback", &UIMailView::buttonback)
        .Add("btnDelete", &UIMailView::btnDelete)
        .Add("btnGetAll", &UIMailView::btnGetAll)
        .Add("item", &UIMailView::item)
        .Add("lbMails", &UIMailView::lbMails)
        .Add("lbUnRead", &UIMailView::lbUnRead)
        .Add("lbCanGet", &UIMailView::lbCanGet)
        .Add("scrollView", &UIMailView::scrollView)
        .Add("emptyTip", &UIMailView::emptyTip);
}

void UIMailView::OnCreate() {
    for (const auto& button : {buttonback, btnDelete, btnGetAll}) {
        button->SetOnClick([this, button] { OnButtonClick(button); });
    }
}

void UIMailView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // The row callback has to be in place before SetView gives the list a count above zero.
    scrollView->Init(0, [this](int index) { return OnSetMailItem(index); });
    SetView();
    Dispatch(evtUIHomeBattleView, false);
}

void UIMailView::Resume(const ContextPtr& context) {
    OneShotView::Resume(context);
    // The detail screen may have read, claimed or deleted a mail in the meantime, which changes
    // the order, the counts and the rows.
    SetView();
}

void UIMailView::Exit(const ContextPtr& context) {
    OneShotView::Exit(context);
    for (const MailVOPtr& mail : DataMgr::Instance().mails()) {
        // This changes the mail object itself and not a copy of it, so the status outlasts this
        // screen. No request is sent for it.
        if (mail->status == MailVO::kJustArrived) mail->status = MailVO::kUnread;
    }
    Dispatch(evtUIHomeBattleView, true);
}

void UIMailView::SetView() {
    mails = DataMgr::Instance().mails();
    // Only the copy is sorted, and DataMgr keeps its own order. The sort is stable, so mails with
    // the same status and time stay in that order.
    std::ranges::stable_sort(mails, OnSortMail);
    scrollView->SetCount(static_cast<int>(mails.size()), true);

    const auto claimable = [](const MailVOPtr& mail) { return MailRules::IsClaimable(*mail); };
    lbMails->SetText(std::to_string(mails.size()));
    lbCanGet->SetText(std::to_string(std::ranges::count_if(mails, claimable)));
    lbUnRead->SetText(std::to_string(std::ranges::count(mails, MailVO::kUnread, &MailVO::status)));
    emptyTip->SetActive(mails.empty());
}

bool UIMailView::OnSortMail(const MailVOPtr& x, const MailVOPtr& y) {
    // The lower status value goes first whatever the times are. Two mails equal in both answer
    // false either way round, as the sort requires.
    return x->status != y->status ? x->status < y->status : x->send_time > y->send_time;
}

Ref<ListItem> UIMailView::OnSetMailItem(int index) {
    if (index < 0 || index >= std::ssize(mails)) return nullptr;
    // A copy of the pointer and not a reference into the vector, because the click handler below
    // keeps it while SetView may replace the vector.
    const MailVOPtr mail = mails[index];
    ListItem& listItem = scrollView->NewItem(item->name);
    Node& row = listItem.Owner();

    const bool attached = mail->HaveAttachment();
    // Both titles are switched each time, since a reused row still has the state of its last mail.
    row.Child("TitleUp").SetActive(attached);
    row.Child("TitleMid").SetActive(!attached);
    row.Get<Text>(attached ? "TitleUp" : "TitleMid").SetLiteral(mail->title);
    MailGetItem::FillList(row.Child("ItemList"), *mail);
    ShowStatus(row, *mail);
    row.Get<ButtonObject>().SetOnClick([mail] { OnClickMailItem(mail); });
    return listItem;
}

void UIMailView::ShowStatus(Node& row, const MailVO& mail) {
    Text& status = row.Get<Text>("Status");
    // This relies on the order of the status values: whatever lies above kUnread counts as opened.
    const bool opened = mail.status > MailVO::kUnread;
    const bool waiting = MailRules::IsClaimable(mail);
    if (!opened) {
        const DateTime sent = TimeHelper::LocalTimeFromUnixTimeSeconds(mail.send_time);
        status.SetText(MailRules::AgeText(sent, TimeHelper::LocalNow()));
    } else if (mail.status == MailVO::kClaimed) {
        status.SetText("已领取");
    } else {
        status.SetText(waiting ? "待领取" : "已读");
    }
    // An opened mail with attachments left reads "待领取" in yellow; once claimed it is no longer
    // claimable and reads "已领取" in grey.
    const Color openedColor = waiting ? bg_Yellow : bg_Grey;
    status.SetColor(opened ? openedColor : Color::White());
    row.Get<Image>("Sign").SetColor(opened ? openedColor : bg_Green);
    UIUtils::SetUISprite(row.Get<Image>("Panel (2)"), opened ? "genre_desc" : "genre_bg");
    UIUtils::SetUISprite(row.Get<Image>("Flag"), opened ? "邮件" : "邮件关");
}

void UIMailView::OnClickMailItem(const MailVOPtr& mail) {
    ContextMgr::Instance().Open<UIMailDetailContext>(mail);
}

void UIMailView::OnButtonClick(Ref<ButtonObject> button) {
    if (button == buttonback) return CloseSelf();

    const bool deleting = button == btnDelete;
    std::vector<MailVOPtr> chosen;
    for (const MailVOPtr& mail : mails) {
        // A read mail with attachments left is passed over when deleting and picked when claiming.
        // An unread mail without attachments is picked by neither.
        if (deleting ? MailRules::IsFinished(*mail) : MailRules::IsClaimable(*mail)) chosen.push_back(mail);
    }
    APIMgr::Instance().changeMailStatus(std::move(chosen), deleting ? MailVO::kDeleted : MailVO::kClaimed,
                                        Bind([this] { SetView(); }));
}

}  // namespace Yoln
