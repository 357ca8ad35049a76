/*
 * Registers the fields of the shop's widgets and fills the hero and skill card faces. Each
 * SetOnMall combines two sources: the config record gives the name, picture and genres, and the
 * MallCardVO slot gives the number on offer. The shared parts of both faces live in PickFace,
 * whose fields the derived widgets take over through Inherit.
 */
#include "meta/shop/MallItems.h"

#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/account/MallVO.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void MallItemHeader::Describe(Fields<MallItemHeader>& fields) {
    fields.Add("lbName", &MallItemHeader::lbName)
        .Add("lbDesc", &MallItemHeader::lbDesc)
        .Add("lbDescCount", &MallItemHeader::lbDescCount)
        .Add("lbCount", &MallItemHeader::lbCount)
        .Add("iconCount", &MallItemHeader::iconCount)
        .Add("lbTimer", &MallItemHeader::lbTimer)
        .Add("btnCount", &MallItemHeader::btnCount);
}

void MallItemBuyPass::Describe(Fields<MallItemBuyPass>& fields) {
    // Inherit brings in the header's fields, so the list below names just what the pass adds.
    fields.Inherit<MallItemHeader>()
        .Add("btnFaq", &MallItemBuyPass::btnFaq)
        .Add("btnBuy", &MallItemBuyPass::btnBuy)
        .Add("lbBtnBuy", &MallItemBuyPass::lbBtnBuy)
        .Add("lbBtnBuyEx", &MallItemBuyPass::lbBtnBuyEx)
        .Add("xuqi500", &MallItemBuyPass::xuqi500)
        .Add("xuqi3000", &MallItemBuyPass::xuqi3000)
        .Add("lbCount500", &MallItemBuyPass::lbCount500)
        .Add("lbCount3000", &MallItemBuyPass::lbCount3000)
        .Add("lbxuqi500", &MallItemBuyPass::lbxuqi500)
        .Add("lbxuqi3000", &MallItemBuyPass::lbxuqi3000);
}

void MallItem::Describe(Fields<MallItem>& fields) {
    fields.Add("icon", &MallItem::icon)
        .Add("costIcon", &MallItem::costIcon)
        .Add("exCount", &MallItem::exCount)
        .Add("count", &MallItem::count)
        .Add("cost", &MallItem::cost)
        .Add("lbName", &MallItem::lbName)
        .Add("ex", &MallItem::ex)
        .Add("received", &MallItem::received)
        .Add("btnExt", &MallItem::btnExt);
}

void PickFace::Describe(Fields<PickFace>& fields) {
    fields.Add("icon", &PickFace::icon)
        .Add("gen1", &PickFace::gen1)
        .Add("gen2", &PickFace::gen2)
        .Add("lbName", &PickFace::lbName)
        .Add("lbCount", &PickFace::lbCount)
        .Add("UPUP", &PickFace::UPUP);
}

void CardHeroItem::Describe(Fields<CardHeroItem>& fields) {
    fields.Inherit<PickFace>()
        .Add("cover", &CardHeroItem::cover)
        .Add("star", &CardHeroItem::star)
        .Add("locked", &CardHeroItem::locked);
}

// Sets the name, preview, count and genres. The cover, star, locked and UPUP fields are not
// touched here, so a caller that needs them in a certain state has to set them itself.
void CardHeroItem::SetOnMall(const Hero& hero, const MallCardVO& slot) {
    lbName->SetText(hero.Name());
    UIUtils::SetSpriteHeroPreview(icon, hero, {}, true, 2);
    // The parent is switched so that the count disappears together with whatever surrounds it. A
    // slot with num 3 shows "3"; with num 0 the text is still written but stays hidden.
    lbCount->Owner().Parent()->SetActive(slot.num > 0);
    lbCount->SetText(std::to_string(slot.num));
    UIUtils::SetUIGenres(gen1, gen2, hero.GoodGenre());
}

void CardSkillItem::Describe(Fields<CardSkillItem>& fields) {
    fields.Inherit<PickFace>()
        .Add("qualityGlow", &CardSkillItem::qualityGlow)
        .Add("cardQuality", &CardSkillItem::cardQuality)
        .Add("lbDesc", &CardSkillItem::lbDesc);
}

// Works like the hero version, with a description and a quality background added. The icon comes
// from the "Card" atlas under the name in the card's record.
void CardSkillItem::SetOnMall(const Card& card, const MallCardVO& slot) {
    lbDesc->SetText(card.Des(0));
    lbName->SetText(card.Name());
    UIUtils::SetCardQualityBG(cardQuality, card.Quality);
    UIUtils::SetSpriteFromAtlas(icon, "Card", card.Icon);
    // Unlike on the hero face, the count's visibility is not changed here, so a num of 0 is
    // written as "0".
    lbCount->SetText(std::to_string(slot.num));
    UIUtils::SetUIGenres(gen1, gen2, card.Genre());
}

}  // namespace Yoln
