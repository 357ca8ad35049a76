#pragma once

#include "core/Prelude.h"

namespace Yoln {

class ButtonObject;

/// The parts of a chat line, a recruitment toast or a row of the chat window. Each sets only those that it has.
struct ChatMessageItem final : Component {
    static void Describe(Fields<ChatMessageItem>& fields);

    /// Write `lbHero` and `lbUser`, as plain text.
    void SetTag(std::string_view text, Color color) const;
    void SetSpeaker(std::string_view text, Color color) const;

    Ref<TweenPlayer> messageItem;  ///< fades the line
    Ref<CanvasGroup> body;         ///< what is seen of a line, which a toast that stands over it fades
    Ref<TweenPlayer> panel;        ///< scrolls a text that is too long
    Ref<Image> icon;
    Ref<Text> lbHero;
    Ref<Text> lbUser;
    Ref<Text> lbMessage;
    Ref<Image> bgPaopao;
    Ref<Image> bgLeft;
    Ref<Image> bgRight;
    Ref<ButtonObject> btnJoin;
};

}  // namespace Yoln
