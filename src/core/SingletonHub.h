#pragma once

#include "core/Prelude.h"

/// The registry of the managers, by which they are all destroyed when the application quits.
namespace Yoln::SingletonHub {

void Register(Ref<Component> manager);
/// Also destroys the manager's node.
void Unregister(Ref<Component> manager);
/// Destroys the node of every registered manager, oldest first.
void DestroyAll();

}  // namespace Yoln::SingletonHub
