#pragma once

#include "core/Prelude.h"
#include "net/account/MailVO.h"

namespace Yoln {

/// The tile of one attachment.
class MailGetItem final : public Component {
public:
    static void Describe(Fields<MailGetItem>& fields);
    /// Makes the children of `list` into one tile for each of the mail's attachments.
    static void FillList(Node& list, MailVO& mail);

    void SetView(const BoxItem& item);

private:
    Node& IconOf(const ItemVO& item) const;

    Ref<Image> hero;
    Ref<Image> card;
    Ref<Node> random;
    Ref<Node> gold;
    Ref<Node> cash;
    Ref<Node> ticket;
    Ref<Node> cashPon;
    /// Marks the count as fragments.
    Ref<Node> countIcon;
    Ref<Text> count;
};

}  // namespace Yoln
