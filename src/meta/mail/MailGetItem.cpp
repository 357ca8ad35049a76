/*
 * Fills the tiles for a mail's attachments. FillList hands each item of the mail's box to SetView,
 * which hides all the pictures, writes the amount and then shows the one picture that fits the
 * item.
 */
#include "meta/mail/MailGetItem.h"

#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Item.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/Widgets.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

void MailGetItem::Describe(Fields<MailGetItem>& fields) {
    fields.Add("hero", &MailGetItem::hero)
        .Add("card", &MailGetItem::card)
        .Add("random", &MailGetItem::random)
        .Add("gold", &MailGetItem::gold)
        .Add("cash", &MailGetItem::cash)
        .Add("ticket", &MailGetItem::ticket)
        .Add("cashPon", &MailGetItem::cashPon)
        .Add("countIcon", &MailGetItem::countIcon)
        .Add("count", &MailGetItem::count);
}

void MailGetItem::FillList(Node& list, MailVO& mail) {
    const HomeBoxInfoVOPtr box = mail.Attachment();
    // Without a box the list is filled from an empty vector rather than skipped, so no tiles of an
    // earlier mail stay behind.
    GameObjectUtils::FillChildren(list, box ? box->boxItems : std::vector<BoxItem>(),
                                  [](const BoxItem& item, Node& tile) { tile.Get<MailGetItem>().SetView(item); });
}

void MailGetItem::SetView(const BoxItem& item) {
    // The hero picture sits in a frame, and it is the frame that is hidden here and handed over
    // with the sprite below.
    const Ref<Node> heroFrame = hero->Owner().Parent();
    SetShown(false, {heroFrame, card, random, gold, cash, ticket, cashPon});
    countIcon->SetActive(!std::holds_alternative<ItemVO>(item));
    const ItemVO amount = ToItem(item);
    count->SetText(std::to_string(amount.Count));

    const auto* heroPiece = std::get_if<HomeHeroVO>(&item);
    const auto* cardPiece = std::get_if<HomeSkillVO>(&item);
    // A hero or skill piece without a config record falls through to the item branch. If the
    // amount has no record either, its raw Id replaces the count, so the tile is not left without
    // a hint.
    if (heroPiece && heroPiece->conf()) {
        UIUtils::SetSpriteFromAtlas(hero, "HeroIcon", heroPiece->conf()->Icon, heroFrame);
    } else if (cardPiece && cardPiece->conf()) {
        UIUtils::SetSpriteFromAtlas(card, "Card", cardPiece->conf()->Icon);
    } else if (amount.conf()) {
        IconOf(amount).SetActive(true);
    } else {
        count->SetLiteral(amount.Id);
    }
}

// The item must have a config record, which SetView has checked. cashPon is the fallback for items
// that none of the tests match.
Node& MailGetItem::IconOf(const ItemVO& item) const {
    const Item& conf = *item.conf();
    if (conf.IsGold()) return *gold;
    if (conf.IsGreenDiamond()) return *cash;
    if (conf.IsRandomHero()) return *random;
    return conf.IsChestTicket() ? *ticket : *cashPon;
}

}  // namespace Yoln
