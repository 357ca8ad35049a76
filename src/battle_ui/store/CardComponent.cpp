/*
 * Fills one store slot from a card and its config row, and passes taps on to the handler it was
 * given. `SetCard` does the drawing and may be called again on the same widget, so it resets what
 * an earlier card left behind, such as stars, tile and price. Whether the card is sold is read
 * afresh from `_cardBase`, and decides the star count, the pulsing star, the price and whether a
 * tap counts.
 */
#include "battle_ui/store/CardComponent.h"

#include <algorithm>

#include "battle_ui/Throb.h"
#include "battle_ui/store/CardFrameAnimation.h"
#include "battle_ui/store/PriceComponent.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

const char* TileOf(int quality) {
    if (quality == Card::QUALITY_GOLD) return "tile_gold";
    return quality == Card::QUALITY_PURPLE ? "tile_purple" : "tile_blue";
}

}  // namespace

void CardComponent::Describe(Fields<CardComponent>& fields) {
    fields.Add("m_cardImage", &CardComponent::m_cardImage)
        .Add("m_cardFrame", &CardComponent::m_cardFrame)
        .Add("m_tile", &CardComponent::m_tile)
        .Add("m_genre", &CardComponent::m_genre)
        .Add("m_stars", &CardComponent::m_stars)
        .Add("m_icon", &CardComponent::m_icon)
        .Add("m_name", &CardComponent::m_name)
        .Add("m_describe", &CardComponent::m_describe)
        .Add("m_price", &CardComponent::m_price)
        .Add("m_soldText", &CardComponent::m_soldText)
        .Add("m_recommend", &CardComponent::m_recommend)
        .Add("m_lock", &CardComponent::m_lock);
}

void CardComponent::OnCreate() {
    ButtonObject::Get(Owner()).SetOnClick([this] {
        Shake();
        // Both are copied because the handler may fill this slot again, which would replace the
        // function and the card while they are in use. The test for a handler comes first: before
        // the first fill there is neither a handler nor a card for `IsSold` to read.
        if (const OnClick onClick = _cardOnClick; onClick && !IsSold()) onClick(CardBasePtr(_cardBase));
    });
}

void CardComponent::SetCard(UserVoPtr userVo, CardBasePtr card, OnClick cardOnClick, bool useEffect) {
    _userVo = std::move(userVo);
    _cardBase = std::move(card);
    const Card* row = ConfigMgr::Instance().Get<Card>(_cardBase->ConfId);
    _cardOnClick = row ? std::move(cardOnClick) : nullptr;
    // What the widget showed before belongs to another card.
    Owner().SetActive(row != nullptr);
    if (!row) return Log::Error("There is no card {}", _cardBase->ConfId);
    _cardBase->OverrideCardConf(row);
    const Card& conf = *_cardBase->Conf;

    UIUtils::SetCardQualityBG(m_cardImage, conf.Quality);
    UIUtils::SetUISprite(m_tile, TileOf(conf.Quality));
    m_cardFrame->Owner().SetActive(true);
    m_cardFrame->Owner().GetOrAdd<CardFrameAnimation>().Play(_cardBase->CardLevel);
    ShowGenres(conf);

    // A sold card is among the owned ones already.
    const CardVoPtr owned = _userVo->QueryCardByConfId(_cardBase->ConfId);
    // An unsold card counts as one star more than the owned copy: owning 1 star shows 2, owning
    // none shows 1. Once sold, the owned copy's own count is shown.
    const int stars = (owned ? owned->Star : 0) + (IsSold() ? 0 : 1);
    ShowStars(stars, conf.StarStarStarMaxStar());

    m_icon->Owner().SetActive(false);
    UIUtils::SetSpriteFromAtlas(m_icon, "Card", conf.Icon);
    m_name->SetText(conf.Name());
    // Turns stars into an index from 0 and keeps it in range: with a maximum of 3, 2 stars give 1,
    // 4 stars give 2, and 0 stars give 0.
    m_describe->SetText(conf.Des(std::max(std::min(conf.StarStarStarMaxStar(), stars) - 1, 0)));
    m_price->Refresh(conf.Price());
    m_recommend->SetActive(SuitsHero(conf));
    Sold();
    if (useEffect) Shake();
}

void CardComponent::ShowGenres(const Card& conf) {
    const std::vector<std::string> genres = conf.Genre();
    for (std::size_t i = 0; i < m_genre.size(); ++i) {
        UIUtils::SetUIGenre(m_genre[i], nullptr, i < genres.size() ? genres[i] : "");
    }
}

// With 2 of 3 stars, two are lit, the third is ash and later images are hidden; the second, which
// buying would add, pulses.
void CardComponent::ShowStars(int count, int most) {
    StopTwinklings();
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        const Ref<Image> star = m_stars[i];
        // Called now and again after loading, or a star beyond the maximum would reappear with its
        // sprite.
        const auto showIfReachable = [star, shown = i < most] { star->Owner().SetActive(shown); };
        showIfReachable();
        // The sprite's arrival activates its image.
        UIUtils::SetUISprite(star, i < count ? "Star" : "Star-ash", {}, showIfReachable);
        if (i == count - 1) StarTwinkling(*star);
    }
}

bool CardComponent::SuitsHero(const Card& conf) const {
    const Hero* hero = _userVo->heroVo ? _userVo->heroVo->Conf() : nullptr;
    return hero && std::ranges::any_of(hero->GoodGenre(), [&](const std::string& id) { return conf.HasGenre(id); });
}

void CardComponent::SetLocked(bool locked) {
    m_lock->SetActive(locked);
}

void CardComponent::Sold() {
    m_price->Owner().SetActive(!IsSold());
    m_soldText->SetActive(IsSold());
}

void CardComponent::Shake() {
    Throb(Owner(), 1.05f, 0.1f);
}

void CardComponent::StarTwinkling(Image& star) {
    if (!IsSold()) Tweens::Fade(star, 0.5f, 0.3f).SetLoops(Tween::kForever, Loop::Yoyo);
}

void CardComponent::StopTwinklings() {
    for (const Ref<Image>& star : m_stars) {
        Tweens::Kill(star);
        // A fade stopped midway would leave the star partly transparent.
        star->SetColor(Color::White());
    }
}

}  // namespace Yoln
