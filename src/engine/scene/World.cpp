/*
 * Owns the node trees and takes components through start, updates and destruction. Destruction has
 * two halves: the components' own steps run and the objects are retired at once, but their memory
 * goes to a graveyard that FinishDestruction frees. Code that destroys its own node therefore
 * still returns into valid memory. Callbacks may add or destroy objects at any point, so
 * references are tested again before use.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"

namespace Yoln::Engine {

World::World() {
    // No parent can make the root active, so it is set by hand.
    _scene->_activeInHierarchy = true;
}

World::~World() {
    Quit();
}

void World::StartComponents() {
    // By index: a first run may make more components.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // The exchange comes last, so a component that is not running leaves the queue unmarked
        // and can be queued again. One queued twice starts once.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        _updating.emplace_back(component);
        _lateUpdating.emplace_back(component);
        component->Run([component] { component->OnStart(); });
    }
    _unstarted.clear();
}

// Goes by index because a step may lengthen the list, and erases only after the loop. A component
// that is merely not running stays listed: StartComponents adds each one only once, so it could
// not get back in.
void World::RunEach(std::vector<Ref<Component>>& components, void (Component::*step)(), bool Component::*wanted) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (component && component->_running) component->Run([&] { (component->*step)(); });
    }
    std::erase_if(components, [wanted](const Ref<Component>& each) { return !each || !(*each.*wanted); });
}

void World::Update() {
    RunEach(_updating, &Component::Update, &Component::_updates);
}

void World::LateUpdate() {
    RunEach(_lateUpdating, &Component::LateUpdate, &Component::_lateUpdates);
}

void World::NotifyPaused(bool paused) {
    for (const auto& component : _scene->FindAllInChildren<Component>()) {
        if (component) component->Run([&] { component->OnApplicationPause(paused); });
    }
}

void World::DestroyNow(Object& target) {
    if (auto* node = dynamic_cast<Node*>(&target)) return DestroyNode(*node);
    DestroyComponent(static_cast<Component&>(target));
}

// Tears down every component before retiring any, so their last steps still find the tree intact.
// The passes repeat until one tears down no created component: with three of them, the first pass
// handles all three and the second finds nothing new.
void World::DestroyNode(Node& node) {
    // Destruction steps may add to the tree, or move nodes out of it to keep them.
    for (bool more = true; more;) {
        more = false;
        for (const auto& component : node.FindAllInChildren<Component>(Search::IncludeInactive)) {
            // An earlier step may have destroyed this component or moved its node out of the tree,
            // which spares it.
            if (!component || component->_tornDown || !component->Owner().IsWithin(node)) continue;
            more |= component->_created;
            component->TearDown();
        }
    }
    // A step may have destroyed this same node in a nested call, which has then already detached
    // it.
    if (!node.IsAlive()) return;
    node.Walk(Search::IncludeInactive, [](Node& each) {
        for (const auto& component : each._components) component->Retire();
        each._activeInHierarchy = false;
        each.Retire();
    });
    _graveyard.push_back(node.Detach());
}

void World::DestroyComponent(Component& component) {
    component.TearDown();
    if (!component.IsAlive()) return;
    component.Retire();
    auto& siblings = component.Owner()._components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    _graveyard.push_back(std::move(*place));
    siblings.erase(place);
    // The owner can still be asked for, as the graveyard keeps the component's memory.
    component.Owner().MarkChanged(Change::Layout);
}

void World::FinishDestruction() {
    // Both halves can feed the other: freeing the last copy of a template destroys the template's own nodes.
    while (!_doomed.empty() || !_graveyard.empty()) {
        // Targets doomed during this pass land in a fresh list and are taken in the next round.
        for (const auto& target : std::exchange(_doomed, {})) {
            if (target) DestroyNow(*target);
        }
        // The member is empty before the old objects are freed, so destructors that destroy more
        // can add to it.
        if (_doomed.empty()) std::exchange(_graveyard, {});
    }
}

void World::UnloadScene() {
    for (const auto& node : _scene->Children()) {
        // The parent test passes over a node that an earlier destruction step has moved under
        // another.
        if (node && !node->_persistent && !node->Parent()) DestroyNode(*node);
    }
}

void World::Quit() {
    for (const auto& component : _scene->FindAllInChildren<Component>()) {
        if (component) component->Run([&] { component->OnApplicationQuit(); });
    }
    // The scene goes first, while the managers that its components call on their way out still stand.
    UnloadScene();
    FinishDestruction();
    // Persistent nodes go next and the templates last. Each tree is emptied from its end until no
    // child is left, which also takes in nodes added on the way.
    for (Node* root : {_scene.get(), _templates.get()}) {
        while (root->ChildCount() > 0) DestroyNode(root->Child(root->ChildCount() - 1));
    }
    FinishDestruction();
}

}  // namespace Yoln::Engine
