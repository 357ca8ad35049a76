/*
 * Stores a key beside the shown text and looks it up again at start and on refresh, with the
 * present text as fallback.
 */
#include "core/localize/UIText.h"

#include "core/localize/i18n.h"

namespace Yoln {

void UIText::Describe(Fields<UIText>& fields) {
    fields.Inherit<Text>().Add("mKey", &UIText::mKey);
}

void UIText::SetText(std::string key, std::string_view txt) {
    mKey = std::move(key);
    SetText(i18n::_(mKey, txt));
}

void UIText::Refresh() {
    if (!mKey.empty()) SetText(i18n::_(mKey, GetText()));
}

void UIText::OnStart() {
    Text::OnStart();
    Refresh();
}

}  // namespace Yoln
