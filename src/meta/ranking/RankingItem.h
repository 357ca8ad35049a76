#pragma once

#include "core/Prelude.h"

namespace Yoln {

struct RankingVO;

/// A row of the ranking.
class RankingItem final : public Component {
public:
    /// The place of a player who is in none of the loaded rows.
    static constexpr int kUnranked = 233;

    static void Describe(Fields<RankingItem>& fields);

    /// `index` is the row's position in the list, and absent for the pinned row.
    void Fill(const RankingVO& record, std::optional<int> index);

private:
    void ShowPlace(int order, bool pinned);
    void LoadIcon(const std::string& avatar);

    Ref<Image> orderIcon;
    Ref<Text> orderText;
    Ref<Image> icon;
    Ref<Text> nickName;
    Ref<Text> score;
    Ref<Node> up;
    Ref<Node> down;
    Ref<Text> upNum;
    Ref<Image> DuanweiIcion;
    Ref<Text> Duanwei;
    Ref<Text> DuanweiLevel;
    Ref<Image> selfBg;
    std::string _loadingAvatar;
};

}  // namespace Yoln
