/*
 * Owns the activity and holds its answers until the `Io` phase, when they go out as node messages
 * in the order they were queued.
 */
#include "engine/host/HostActivity.h"

#include <utility>

#include "engine/host/DesktopActivity.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine {

namespace {

struct Answer {
    std::string node;
    std::string message;
    std::string argument;
};

struct ActivitySystem final : System {
    void Tick(Phase phase) override {
        if (phase != Phase::Io) return;
        // Taking the whole list first lets a receiver queue new answers without disturbing this
        // loop; they wait for the next `Io` tick.
        for (const Answer& answer : std::exchange(answers, {})) {
            // The name is looked up on delivery, so the node need not exist when the answer is
            // queued.
            if (const auto node = Scenes::FindNamed(answer.node)) node->SendMessage(answer.message, answer.argument);
        }
    }

    std::unique_ptr<HostActivity> activity = std::make_unique<DesktopActivity>();
    std::vector<Answer> answers;
};

}  // namespace

HostActivity& HostActivity::Current() {
    return *Service<ActivitySystem>().activity;
}

void HostActivity::SendToNode(std::string node, std::string message, std::string argument) {
    Service<ActivitySystem>().answers.push_back({std::move(node), std::move(message), std::move(argument)});
}

}  // namespace Yoln::Engine
