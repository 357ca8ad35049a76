/*
 * Carries sender and text under "0" and "1", each read separately so that one bad member spares
 * the other.
 */
#include "net/records/ChatVo.h"

#include "net/records/Wire.h"

namespace Yoln {

Sfs::Object ChatVo::ToSfsObject() const {
    return {{"0", FromUserId}, {"1", Msg}};
}

void ChatVo::FromSfsObject(const Sfs::Object& obj) {
    FromUserId = Wire::TryRead<std::string>(obj, "0").value_or("");
    Msg = Wire::TryRead<std::string>(obj, "1").value_or("");
}

}  // namespace Yoln
