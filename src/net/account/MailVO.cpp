#include "net/account/MailVO.h"

#include <utility>

namespace Yoln {

// Parses the text on first use; later calls share that box.
HomeBoxInfoVOPtr MailVO::Attachment() {
    if (!attachment.empty()) box = std::make_shared<HomeBoxInfoVO>(std::exchange(attachment, {}));
    return box;
}

}  // namespace Yoln
