#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace Yoln::Engine {

/// Owns every node and drives the components' life cycle. Internal to the scene.
class World {
public:
    World();
    ~World();

    /// The hidden parent of the nodes at the top of the scene.
    Node& SceneRoot() { return *_scene; }
    /// The hidden, inactive parent of the templates' nodes.
    Node& TemplateRoot() { return *_templates; }

    void AwaitStart(Component& component) { _unstarted.emplace_back(component); }
    void StartComponents();
    void Update();
    void LateUpdate();
    void NotifyPaused(bool paused);

    void DestroyLater(Ref<Object> target) { _doomed.push_back(target); }
    void DestroyNow(Object& target);
    void FinishDestruction();
    /// Destroys everything that is not persistent.
    void UnloadScene();
    void Quit();

private:
    void DestroyNode(Node& node);
    void DestroyComponent(Component& component);
    static void RunEach(std::vector<Ref<Component>>& components, void (Component::*step)(), bool Component::*wanted);

    std::unique_ptr<Node> _scene{new Node};
    std::unique_ptr<Node> _templates{new Node};
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _graveyard;
};

}  // namespace Yoln::Engine
