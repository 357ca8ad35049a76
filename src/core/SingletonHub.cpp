/*
 * Keeps the managers in order of registration and destroys their nodes, one by one or all
 * together.
 */
#include "core/SingletonHub.h"

#include <algorithm>

namespace Yoln::SingletonHub {
namespace {

RunLocal<std::vector<Ref<Component>>> singletons;

}  // namespace

void Register(Ref<Component> manager) {
    if (manager) singletons->push_back(manager);
}

void Unregister(Ref<Component> manager) {
    if (!manager) return;
    if (const auto entry = std::ranges::find(*singletons, manager); entry != singletons->end()) {
        singletons->erase(entry);
    }
    Destroy(manager->Owner());
}

void DestroyAll() {
    // The list is emptied first, because a destroyed manager unregisters itself and would
    // otherwise erase from the list being walked.
    for (const Ref<Component>& manager : std::exchange(*singletons, {})) {
        if (manager) Destroy(manager->Owner());
    }
}

}  // namespace Yoln::SingletonHub
