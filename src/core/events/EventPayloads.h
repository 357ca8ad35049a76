#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

// What the shared events carry. The types of later areas are only named here: senders and listeners include them.
namespace Yoln {

namespace Engine {
class Node;
}
namespace R {
enum class BattleStatus;
}
namespace Sfs {
struct ConnectionEvent;
struct LoginErrorEvent;
struct LoginEvent;
struct RoomVariablesEvent;
}  // namespace Sfs

enum class ActionType;
struct Action;
struct BubbleData;
class HeroComponent;
struct HeroVo;
struct HomeBoxInfoVO;
struct PetVo;
struct UIBattleResultContext;
struct UserVo;

using HeroActors = std::vector<Engine::Ref<HeroComponent>>;

struct HeroValueChange {
    std::string heroId;
    float value = 0;
};

struct HeroManaChange {
    std::string heroId;
    float value = 0;
    ActionType type{};
    int frameNum = 0;
};

struct PetAdded {
    Engine::Ref<Engine::Node> pet;
    std::shared_ptr<PetVo> petVo;
};

}  // namespace Yoln
