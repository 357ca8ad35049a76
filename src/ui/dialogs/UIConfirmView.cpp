/*
 * Shows a yes/no question taken from the context. Enter fills in the text and picture; either
 * button runs its action, if there is one, and then closes the dialog, which frees its object.
 */
#include "ui/dialogs/UIConfirmView.h"

#include "core/localize/i18n.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void UIConfirmView::Describe(Fields<UIConfirmView>& fields) {
    fields.Inherit<BaseView>()
        .Add("textTitle", &UIConfirmView::textTitle)
        .Add("imageTitle", &UIConfirmView::imageTitle)
        .Add("buttonYes", &UIConfirmView::buttonYes)
        .Add("buttonNo", &UIConfirmView::buttonNo);
}

// The handlers look the action up at the tap, because the context is not set until Enter.
void UIConfirmView::OnCreate() {
    buttonYes->SetOnClick([this] { Answer(ContextAs<UIConfirmExitContext>().OnYes); });
    buttonNo->SetOnClick([this] { Answer(ContextAs<UIConfirmExitContext>().OnNo); });
}

void UIConfirmView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    const auto& question = ContextAs<UIConfirmExitContext>();
    textTitle->SetText(question.title.empty()
                           ? i18n::_("matchexitconfirm", "对局尚未开始，即将离开房间！\n你确认离开吗？")
                           : question.title);
    // Hidden first, so that an empty titleIcon leaves no picture from the template.
    imageTitle->Owner().SetActive(false);
    if (question.titleIcon.starts_with("http")) {
        UIUtils::SetSpriteByUrl(imageTitle, question.titleIcon);
    } else if (!question.titleIcon.empty()) {
        UIUtils::SetUISprite(imageTitle, question.titleIcon);
    }
}

// Takes a copy, so that the action stays alive while it runs even if it replaces or frees the
// context that it came from.
void UIConfirmView::Answer(std::function<void()> action) {
    if (action) action();
    CloseSelf();
}

}  // namespace Yoln
