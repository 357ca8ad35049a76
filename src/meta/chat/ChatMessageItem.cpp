/*
 * Binds the parts of a chat row to the names they have in its template, and writes the two
 * captions with their colours. A template on which a setter is called must have that setter's
 * label bound; the other parts are left to whoever fills the row.
 */
#include "meta/chat/ChatMessageItem.h"

#include "engine/anim/TweenPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void ChatMessageItem::Describe(Fields<ChatMessageItem>& fields) {
    fields.Add("messageItem", &ChatMessageItem::messageItem)
        .Add("body", &ChatMessageItem::body)
        .Add("panel", &ChatMessageItem::panel)
        .Add("icon", &ChatMessageItem::icon)
        .Add("lbHero", &ChatMessageItem::lbHero)
        .Add("lbUser", &ChatMessageItem::lbUser)
        .Add("lbMessage", &ChatMessageItem::lbMessage)
        .Add("bgPaopao", &ChatMessageItem::bgPaopao)
        .Add("bgLeft", &ChatMessageItem::bgLeft)
        .Add("bgRight", &ChatMessageItem::bgRight)
        .Add("btnJoin", &ChatMessageItem::btnJoin);
}

void ChatMessageItem::SetTag(std::string_view text, Color color) const {
    lbHero->SetLiteral(text);
    lbHero->SetColor(color);
}

void ChatMessageItem::SetSpeaker(std::string_view text, Color color) const {
    // Player names pass through here, so the literal setter keeps markup in a name from being
    // applied.
    lbUser->SetLiteral(text);
    lbUser->SetColor(color);
}

}  // namespace Yoln
