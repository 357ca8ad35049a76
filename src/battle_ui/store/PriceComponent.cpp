/*
 * Shows an amount as plain digits, and throbs a node bound separately from the text when attention
 * should go to it.
 */
#include "battle_ui/store/PriceComponent.h"

#include "battle_ui/Throb.h"
#include "engine/ui/Text.h"

namespace Yoln {

void PriceComponent::Describe(Fields<PriceComponent>& fields) {
    fields.Add("m_textRt", &PriceComponent::m_textRt).Add("m_text", &PriceComponent::m_text);
}

void PriceComponent::Refresh(std::int64_t price) {
    m_text->SetText(std::to_string(price));
}

void PriceComponent::MoneyShake() {
    Throb(*m_textRt, 1.2f, 0.15f);
}

}  // namespace Yoln
