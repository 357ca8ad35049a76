/*
 * Keeps the slot table through which handles find their objects; a handle resolves only while its
 * generation matches its slot's.
 */
#include "engine/scene/Ref.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/Fields.h"

namespace Yoln::Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint64_t generation = 0;
};

std::vector<Slot> slots;
std::vector<std::uint32_t> freeSlots;
std::uint64_t lastGeneration = 0;

}  // namespace

Object* Detail::Resolve(Handle handle) {
    if (handle.slot >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

void Detail::ThrowAbsent(const std::type_info& type) {
    throw std::logic_error(fmt::format("followed an absent or destroyed {}", TypeName(type)));
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    // Counting starts at 1, so generation 0 marks empty slots and default handles, which resolve
    // to null.
    _handle = {freeSlots.back(), ++lastGeneration};
    freeSlots.pop_back();
    slots[_handle.slot] = {this, _handle.generation};
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // Retire may run before the destructor calls it again; this keeps the slot from being freed
    // twice.
    if (!IsAlive()) return;
    slots[_handle.slot] = {};
    freeSlots.push_back(_handle.slot);
}

}  // namespace Yoln::Engine
