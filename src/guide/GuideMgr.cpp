#include "guide/GuideMgr.h"

#include "net/login/LoginMgr.h"

namespace Yoln {
namespace {

constexpr int kOrdinaryRoom = 0;
constexpr int kScriptedRoom = 1;
constexpr int kFirstMatchRoom = 2;

}  // namespace

bool GuideMgr::IsNewUser() const {
    const UserInfoVOPtr& account = LoginMgr::Instance().InfoVo;
    return !account || account->GuideStatus <= 0;
}

void GuideMgr::SyncFromRoomType(int roomType) {
    if (roomType != kOrdinaryRoom && roomType != kScriptedRoom && roomType != kFirstMatchRoom) return;
    IsGuide = roomType == kScriptedRoom;
    IsFirstBattle = roomType == kFirstMatchRoom;
}

bool GuideMgr::IsFirstShowStatusBarInBattle() {
    return IsGuide && !std::exchange(_showedStatusBarInBattle, true);
}

}  // namespace Yoln
