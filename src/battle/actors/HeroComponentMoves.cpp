/*
 * Brings a hero from home to its fighting place and back, by running, through a black hole or by
 * setting it down at once. The longer moves first kill the tweens on the node, so that an earlier
 * run or turn cannot pull it elsewhere. A teleport has two halves: TeleportFromHome sinks the
 * hero, and TeleportToFightingPlace has DelayAppears put it down after a wait. GoHome chooses
 * between these ways and clears the duel's outcome.
 */
#include "battle/Battlefield.h"
#include "battle/actors/HeroComponent.h"
#include "core/config/records/Hero.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"

namespace Yoln {
namespace {

using namespace Battlefield;

constexpr float kTurnSeconds = 0.3f;
constexpr float kRunSeconds = 1;
/// How long a black hole takes to swallow a hero, or to let one out.
constexpr float kTeleportSeconds = 0.5f;
constexpr float kWorthTurningFor = 0.1f;
constexpr float kNearEnoughToHome = 0.5f;

}  // namespace

void HeroComponent::NormalStatus() {
    Owner().SetLocalPosition(Home(_player->HomeIndex));
    Face(kHomeYaw);
    Play("Idle1");
}

void HeroComponent::RunToFightingPlace(bool rightNow) {
    Tweens::Kill(Owner());
    const Vec3 home = Home(_player->HomeIndex);
    const Vec3 place = FightPlace(_player->HomeIndex, InLeft());
    const float yaw = FightYaw(InLeft());
    // The run starts from home, wherever the hero stood before.
    Owner().SetLocalPosition(rightNow ? place : home);
    if (rightNow) return Face(yaw);

    // The hero runs with the fighting yaw negated and RunTo turns it round on arrival. When both
    // places are within 0.1 of each other, this first turn is left out.
    if (glm::distance(home, place) > kWorthTurningFor) TurnTo(-yaw);
    RunTo(place, yaw, {});
}

void HeroComponent::TeleportFromHome(bool rightNow) {
    Tweens::Kill(Owner());
    if (rightNow) return;
    SpawnInWorld(_blackHole, Owner().Position());
    BodySinking(kTeleportSeconds);
}

void HeroComponent::TeleportToFightingPlace(int targetHomeIndex, bool rightNow) {
    Tweens::Kill(Owner());
    const Vec3 place = FightPlace(targetHomeIndex, InLeft());
    Face(FightYaw(InLeft()));
    if (rightNow) return Owner().SetLocalPosition(place);
    AppearAt(place);
}

void HeroComponent::LeaveBattlefield(const Finished& finished) {
    if (_player->HomeCourt || _currentTurnStatus == TurnStatus::Lost) return;
    Tweens::Kill(Owner());
    SpawnInWorld(_portal, Owner().Position());
    // Called as soon as the portal is made, without waiting for it to play out.
    if (finished) finished(*this);
}

void HeroComponent::BodySinking(float duration) {
    Sink(Owner(), Vo->Conf()->AfterDie, duration);
}

void HeroComponent::GoHome(Finished finished) {
    // The steps below play clips through the animator; without one the hero stays put and
    // `finished` is not called.
    if (!animator) return;
    StopVictoryAnimation();
    const auto arrived = [this, finished = std::move(finished)] {
        // Cleared on arrival and not earlier, because the choice of the way home below still reads
        // the outcome.
        _currentTurnStatus = TurnStatus::None;
        if (finished) finished(*this);
    };
    const Vec3 home = Home(_player->HomeIndex);
    // The distance includes height, so a hero that has sunk by more than 0.5 does not count as
    // being home.
    if (glm::distance(Owner().LocalPosition(), home) < kNearEnoughToHome) return arrived();

    Tweens::Kill(Owner());
    if (_player->HomeCourt && _currentTurnStatus != TurnStatus::Lost) {
        // A hero that was below the ground would otherwise start its run from there.
        SetHeight(Owner(), 0);
        return RunTo(home, kHomeYaw, arrived);
    }
    Face(kHomeYaw);
    if (_player->Dead()) {
        Owner().SetLocalPosition({home.x, kUnderground, 0});
    } else {
        AppearAt(home);
    }
    // On this path the callback comes at once, while AppearAt still waits half a second before it
    // moves the hero; `finished` cannot count on the new position.
    arrived();
}

void HeroComponent::Face(float yaw) {
    Owner().SetLocalEuler({0, yaw, 0});
}

void HeroComponent::TurnTo(float yaw) {
    const auto turn = [this, from = Owner().LocalRotation(), to = FromEuler({0, yaw, 0})](float part) {
        // Slerp takes the shorter way round: from 170 to -170 degrees the hero turns by 20, not by
        // 340.
        Owner().SetLocalRotation(glm::slerp(from, to, part));
    };
    Tweens::Value(Owner(), 0, 1, kTurnSeconds, turn).SetEase(Ease::Linear);
}

void HeroComponent::RunTo(Vec3 place, float yawOnArrival, std::function<void()> arrived) {
    Play("Run");
    // The run lasts one second whatever the distance, so a longer way means a faster hero.
    Tweens::MoveLocal(Owner(), place, kRunSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, yawOnArrival, arrived = std::move(arrived)] {
            TurnTo(yawOnArrival);
            Play("Idle1");
            if (arrived) arrived();
        });
}

void HeroComponent::AppearAt(Vec3 place) {
    SpawnInWorld(_blackHole, place);
    // A second call during the wait replaces the first, and the hero appears at the newer place.
    RestartRoutine(DelayAppears(place), "DelayAppears");
}

Routine HeroComponent::DelayAppears(Vec3 place) {
    co_await Seconds(kTeleportSeconds);
    // A tween begun before or during the wait would overwrite the position set next.
    Tweens::Kill(Owner());
    Owner().SetLocalPosition(place);
    Play("Appears", [this] { Play("Idle1"); });
}

void HeroComponent::SpawnInWorld(const TemplatePtr& effect, Vec3 place) {
    // An effect whose template has not arrived is left out, and the move goes on without it.
    if (effect) Loosen(Instantiate(*effect)).SetPosition(place);
}

}  // namespace Yoln
