/*
 * Holds the display texts of the modes in a fixed array and looks them up by position.
 */
#include "core/config/ModeConst.h"

#include <iterator>

namespace Yoln {

const std::array<ExtraMode, 9> ModeConst::modes = {{
    {0, "完美开局", "第一回合商店会提供1张紫卡。", "wanmei"},
    {1, "仇人对决", "指定2名玩家为死敌，与该玩家的战斗，如果胜利会造成双倍伤害。", "chouren"},
    {2, "狼人杀", "本局指定一名玩家为狼人，狼人胜利利息翻倍，平民击杀狼人利息翻倍(狼人身份不公开，击杀后只有自己知道)",
     "langren"},
    {3, "审判者", "每次战斗胜利后，自动丢弃敌人一张当前最强流派的卡牌进入卡池。", "baizhe"},
    {4, "封印术", "系统随机为每位玩家禁用1个流派，让自己的技能商店无法刷新该流派技能更集中出紫卡", "fengyin"},
    {5, "高级商店", "技能商店刷出紫色和金色技能卡牌概率大幅增加", "shangdian"},
    {6, "无事发生", "本局没有效果。", "wushi"},
    {7, "幸运之光", "系统为本局战斗随机1个流派为幸运流派，每学习一个该流派技能会奖励50金币", "xingyun"},
    {8, "终极反转", "当玩家的生命首次被处决时，免疫此次对玩家的伤害，并给予该玩家1000金币", "zhongji"},
}};

const ExtraMode& ModeConst::GetMode(int mode) {
    // The number serves as the index, so each row's modeId must equal its position. Both -1 and 9
    // give row 0.
    return modes[mode >= 0 && mode < std::ssize(modes) ? mode : 0];
}

}  // namespace Yoln
