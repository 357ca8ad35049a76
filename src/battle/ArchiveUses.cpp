/*
 * Gives back the held uses; swapping the list out first leaves loads under way with an expired
 * pointer.
 */
#include "battle/ArchiveUses.h"

namespace Yoln {

void ArchiveUses::Release() {
    const auto released = std::exchange(_held, std::make_shared<std::vector<std::string>>());
    if (!ResourceMgr::HaveInstance()) return;
    for (const std::string& archive : *released) ResourceMgr::Instance().Unload(archive);
}

}  // namespace Yoln
