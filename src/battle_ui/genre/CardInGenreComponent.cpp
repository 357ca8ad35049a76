/*
 * Fills one row of the genre's card list from an owned card and its config row at the card's
 * level. A dead owner changes only the icon's material and the alpha of the two texts.
 */
#include "battle_ui/genre/CardInGenreComponent.h"

#include "battle_ui/Figures.h"
#include "core/R.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/util/ColorHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

namespace {

constexpr float kDeadAlpha = 0.2f;
constexpr float kDescriptionAlpha = 0.4f;

// Any quality other than gold and purple gets the blue colour, so an unknown value still has a
// name colour.
Color NameColorOf(int quality) {
    if (quality == Card::QUALITY_GOLD) return ColorHelper::HexToColor(R::GenreColor::GoldCard);
    return ColorHelper::HexToColor(quality == Card::QUALITY_PURPLE ? R::GenreColor::PurpleCard
                                                                   : R::GenreColor::BlueCard);
}

}  // namespace

void CardInGenreComponent::Describe(Fields<CardInGenreComponent>& fields) {
    fields.Add("m_icon", &CardInGenreComponent::m_icon)
        .Add("m_name", &CardInGenreComponent::m_name)
        .Add("m_des", &CardInGenreComponent::m_des)
        .Add("m_stars", &CardInGenreComponent::m_stars)
        .Add("m_max", &CardInGenreComponent::m_max)
        .Add("_grayMaterial", &CardInGenreComponent::_grayMaterial);
}

void CardInGenreComponent::Show(CardVoPtr cardVo, bool userDead) {
    // Kept before the config is looked up, since `GenreView` reads the card back from the row when
    // it sorts.
    HoldCard = std::move(cardVo);
    const Card* row = ConfigMgr::Instance().Get<Card>(HoldCard->ConfId);
    if (!row) return Log::Error("There is no card {}", HoldCard->ConfId);
    const Card conf = row->AtLevel(HoldCard->CardLevel);

    m_icon->Owner().SetActive(false);
    UIUtils::SetSpriteFromAtlas(m_icon, "Card", conf.Icon);
    m_icon->SetMaterial(userDead ? _grayMaterial : nullptr);
    m_name->SetText(conf.Name());
    m_name->SetColor(NameColorOf(conf.Quality).WithAlpha(userDead ? kDeadAlpha : 1));

    // Stars above the card's maximum are cut off. The description counts from 0, so 3 stars ask
    // for entry 2, and a card with no star still asks for entry 0.
    const int stars = std::min(HoldCard->Star, conf.StarStarStarMaxStar());
    m_des->SetText(conf.Des(std::max(stars - 1, 0)));
    m_des->SetColor(Color::White().WithAlpha(userDead ? kDeadAlpha : kDescriptionAlpha));
    ShowFirst(m_stars, stars);
    m_max->SetActive(stars == conf.StarStarStarMaxStar());
}

}  // namespace Yoln
