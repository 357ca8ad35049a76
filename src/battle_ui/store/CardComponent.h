#pragma once

#include "core/Prelude.h"
#include "net/records/UserVo.h"

namespace Yoln {

class PriceComponent;

/// A card as the store offers it: with the star, and the values, that buying it would give the player.
/// The kit's piece is `store_card`.
class CardComponent final : public Component {
public:
    using OnClick = std::function<void(const CardBasePtr&)>;

    static void Describe(Fields<CardComponent>& fields);

    /// `cardOnClick` may be empty, and is not called for a sold card. A card without a row is logged, and the widget
    /// hidden.
    void SetCard(UserVoPtr userVo, CardBasePtr card, OnClick cardOnClick, bool useEffect);
    /// Empty before the first fill.
    std::string CardId() const { return _cardBase ? _cardBase->Id : ""; }

    void SetLocked(bool locked);
    /// Shows the price or the sold mark, whichever applies.
    void Sold();
    void Shake();
    /// Pulses that star for as long as the card is on offer.
    void StarTwinkling(Image& star);
    void StopTwinklings();

private:
    void OnCreate() override;
    bool IsSold() const { return _cardBase->Status == CardBase::STATUS_SOLED; }
    void ShowGenres(const Card& conf);
    void ShowStars(int count, int most);
    bool SuitsHero(const Card& conf) const;

    Ref<Image> m_cardImage;
    Ref<Image> m_cardFrame;
    Ref<Image> m_tile;  // behind the art, in the quality's colour
    std::vector<Ref<Image>> m_genre;
    std::vector<Ref<Image>> m_stars;
    Ref<Image> m_icon;
    Ref<Text> m_name;
    Ref<Text> m_describe;
    Ref<PriceComponent> m_price;
    Ref<Node> m_soldText;
    Ref<Node> m_recommend;
    Ref<Node> m_lock;

    UserVoPtr _userVo;
    CardBasePtr _cardBase;
    OnClick _cardOnClick;
};

}  // namespace Yoln
