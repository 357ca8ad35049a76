/*
 * Declares the mailbox screen, which keeps a sorted copy of the mails for its recycling list to
 * read by index.
 */
#pragma once

#include "engine/ui/RecyclingList.h"
#include "net/account/MailVO.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// The mailbox. It shows the mails that `DataMgr` holds, and does not fetch them.
class UIMailView final : public OneShotView {
public:
    static void Describe(Fields<UIMailView>& fields);

    void Enter(const ContextPtr& context) override;
    void Resume(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    static constexpr Color bg_Yellow = Color::FromRgba(0xFFC94AFF);
    static constexpr Color bg_Green = Color::FromRgba(0x77D970FF);
    static constexpr Color bg_Grey = Color::FromRgba(0x969696FF);

    void OnCreate() override;
    void OnSlideFromScreenLeft() override { CloseSelf(); }

    // Takes a fresh copy of the mails, so it has to run after whatever changes them.
    void SetView();
    /// By status, then the newer first.
    static bool OnSortMail(const MailVOPtr& x, const MailVOPtr& y);
    // Answers null for an index outside the mails.
    Ref<ListItem> OnSetMailItem(int index);
    static void ShowStatus(Node& row, const MailVO& mail);
    // Static, with the mail passed in, so a row's handler holds no pointer to this view.
    static void OnClickMailItem(const MailVOPtr& mail);
    void OnButtonClick(Ref<ButtonObject> button);

    Ref<ButtonObject> buttonback;
    Ref<ButtonObject> btnDelete;
    Ref<ButtonObject> btnGetAll;
    // The row model, whose name is used to ask the list for a row.
    Ref<Node> item;
    Ref<Text> lbMails;
    Ref<Text> lbUnRead;
    Ref<Text> lbCanGet;
    Ref<RecyclingList> scrollView;
    Ref<Node> emptyTip;

    // Replaced by SetView, which also sets the list's count from it; the two must stay in step.
    std::vector<MailVOPtr> mails;
};

}  // namespace Yoln
