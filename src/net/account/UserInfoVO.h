#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/account/ItemVO.h"

namespace Yoln {

struct Scene;

/// The account. Every reply that carries one replaces it whole, so read it from `DataMgr` each time.
struct UserInfoVO {
    int id = 0;  ///< -1 while a chest is being opened
    std::string user_id;
    std::string plat;
    std::string open_id;
    std::string nick;
    std::string avatar;
    std::string session_key;
    int robot = 0;
    std::int64_t money = 0;    ///< gold
    std::int64_t diamond = 0;  ///< season gems
    int points = 0;            ///< progress along the main line
    std::string tasks;         ///< the claimed main-line ids, separated by ','
    std::string created_at;

    // JSON texts, which `DataMgr` decodes and clears.
    std::string box_info;
    std::string other_info;
    std::string props;

    std::vector<ItemVO> Props;         ///< all but gold, gems, tickets and fragments
    std::vector<const Scene*> BgList;  ///< the backdrops owned, in table order
    int GuideStatus = -1;              ///< tutorial stages completed

    std::vector<std::string> Tasks() const;

    int CurrentSceneIndex() const { return _currentSceneIndex; }
    /// One past either end of `BgList` wraps round to the other.
    void SetCurrentSceneIndex(int index);
    /// The chosen backdrop; an account without any gets the table's first. Null only when the table is empty.
    const Scene* CurrentScene();
    void AppendToBgList(std::string_view scene);

private:
    int _currentSceneIndex = 0;
};

using UserInfoVOPtr = std::shared_ptr<UserInfoVO>;

}  // namespace Yoln
