#include "FuzzTargets.h"

#include <nlohmann/json.hpp>

#include "net/ServerConf.h"
#include "net/account/PackedTexts.h"
#include "net/api/JsonDataExtsions.h"
#include "net/records/TeamVo.h"
#include "net/records/Wire.h"
#include "net/socket/Replies.h"
#include "sfs/Codec.h"

namespace Yoln::Fuzz {

namespace {

template <class... Records>
void ReadAsEach(const Sfs::Object& object) {
    (Wire::TryRead<Records>(object), ...);
}

void Unpack(const ApiResponseData& data) {
    if (data.battle) {
        data.battle->WonPercentage();
        data.battle->GetOpenBoxLighting();
    }
    if (!data.user) return;
    PackedTexts::ParseOtherInfo(data.user->other_info);
    PackedTexts::ParseProps(data.user->props);
    if (const auto box = JsonDataExtsions::ParseBoxInfo(data.user->box_info)) box->NextFullStampSeconds();
}

}  // namespace

void Frames(std::string_view bytes) {
    Sfs::FrameReader reader;
    try {
        // In two pieces, because frames arrive split.
        for (const std::string_view piece : {bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)}) {
            reader.Feed(Sfs::Bytes(piece.begin(), piece.end()));
            while (const auto message = reader.Next()) {
                ReadAsEach<UserVo, UserReply, UserList, CreateUserReply, MembersReply, EquipmentReply>(message->params);
                message->params.ToJson();
            }
        }
    } catch (const Sfs::Error&) {
        // The expected way to refuse a stream.
    }
}

void Account(std::string_view bytes) {
    using namespace JsonDataExtsions;
    TeamVo().ParseFromJson(bytes);
    const Json data = ParseJson(bytes);
    ServerConf::FromJson(data);
    try {
        ApiResponseData records;
        Map(data, records);
        Unpack(records);
        CastAsOrNull<MallVO>(data, "user_shop");
        CastAs<std::vector<RankingVO>>(data, "rank");
        CastAs<std::vector<TaskWeeklyVOPtr>>(data, "daily");
        for (const MailVOPtr& mail : CastAs<std::vector<MailVOPtr>>(data, "mails")) mail->Attachment();
    } catch (const MalformedReply&) {
        // The expected way to refuse a reply.
    }
}

}  // namespace Yoln::Fuzz
