#pragma once

#include <string_view>

#include "net/records/BaseVo.h"

namespace Yoln {

/// The player's team in the lobby, and the content of an invitation to one.
struct TeamVo final : BaseVo {
    static constexpr int ROLE_EB = 1;  ///< leader
    static constexpr int ROLE_LB = 2;  ///< member

    std::string UserId;  ///< of the owner, or of the inviter
    std::string Code;
    int Role = 0;                      ///< the local player's; not part of an invitation
    std::vector<std::string> Members;  ///< user ids; not part of an invitation
    int roomSize = 0;
    int genreSize = 0;
    int roomGenreSize = 0;

    std::optional<Sfs::Object> ToSfsObject() const override;
    TeamVo& ParseFromSfsObject(const Sfs::Object& obj) override;

    /// The form that chat messages carry.
    std::string ToJson() const;
    /// Takes the members that are present. An invalid text is logged and changes nothing.
    void ParseFromJson(std::string_view json);

    /// The JSON form in Base64, and back.
    std::string ToBase64string() const;
    void FromBase64string(std::string_view base64string);
};

using TeamVoPtr = std::shared_ptr<TeamVo>;

}  // namespace Yoln
