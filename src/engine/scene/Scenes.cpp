/*
 * Defers scene changes to the frame's Io phase and answers searches over the live scene.
 * Scenes::Load only queues a request and returns a handle; the next Io tick reads the template,
 * clears the old scene, puts in the copy and then marks the handle through the state they share.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Services.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Yoln::Engine {

class SceneLoader final : public System {
public:
    std::string current;

    SceneLoad Request(std::string name) { return _requests.emplace_back(std::move(name), SceneLoad()).second; }

    void Tick(Phase phase) override {
        if (phase != Phase::Io) return;
        // Emptying the queue first means that a request made during a switch waits for the next Io
        // tick. Several requests of one frame run in order, so the last readable scene stays.
        for (const auto& [name, load] : std::exchange(_requests, {})) {
            load._state->failed = !Switch(name);
            load._state->done = true;
        }
    }

private:
    bool Switch(const std::string& name) {
        // Read before anything is destroyed, so a failure leaves the old scene whole.
        const auto scene = Assets::Load<Template>("Scenes/" + name);
        if (!scene) return false;
        auto& world = Service<World>();
        // Whatever was made along with the request gets its first run, and so its chance to become persistent.
        world.StartComponents();
        world.UnloadScene();
        // Set ahead of the copy, so code that Instantiate runs already sees the new name.
        current = name;
        // Assigning the name also drops the "(Clone)" that copying appended.
        Instantiate(scene->Root()).name = name;
        return true;
    }

    std::vector<std::pair<std::string, SceneLoad>> _requests;
};

SceneLoad Scenes::Load(std::string name) {
    return Service<SceneLoader>().Request(std::move(name));
}

const std::string& Scenes::CurrentName() {
    return Service<SceneLoader>().current;
}

const Node& Scenes::Root() {
    return Service<World>().SceneRoot();
}

Ref<Node> Scenes::FindNamed(std::string_view name) {
    Ref<Node> found;
    Root().Walk(Search::ActiveOnly, [&](Node& node) {
        // The callback cannot end the walk, so the test on found keeps later matches from
        // replacing the first.
        if (!found && node.name == name) found = node;
    });
    return found;
}

std::vector<Ref<Node>> Scenes::FindTagged(std::string_view tag) {
    std::vector<Ref<Node>> found;
    Root().Walk(Search::ActiveOnly, [&](Node& node) {
        if (node.tag == tag) found.emplace_back(node);
    });
    return found;
}

}  // namespace Yoln::Engine
