#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace Yoln::Engine {

/// The progress of one scene load.
class SceneLoad {
public:
    bool IsDone() const { return _state->done; }
    /// Done, but the scene could not be read, and the old one stays.
    bool Failed() const { return _state->failed; }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }

private:
    friend class SceneLoader;

    struct State {
        bool done = false;
        bool failed = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

namespace Scenes {

/// In the next frame, destroys every node that is not persistent and puts in a copy of the template "Scenes/" + name.
/// A scene that cannot be read is logged and the old one stays.
SceneLoad Load(std::string name);
/// Empty before the first load.
const std::string& CurrentName();

/// The hidden parent of all nodes at the top of the scene, for searching and walking.
const Node& Root();
/// The first active node of that name, at any depth.
Ref<Node> FindNamed(std::string_view name);
std::vector<Ref<Node>> FindTagged(std::string_view tag);

template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    return Root().FindInChildren<T>(search);
}
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    return Root().FindAllInChildren<T>(search);
}

}  // namespace Scenes
}  // namespace Yoln::Engine
