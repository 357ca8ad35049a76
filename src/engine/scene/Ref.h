#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Yoln::Engine {

class Object;

namespace Detail {

/// Generations are never reused, so a handle stays stale for good, even into the engine's next run.
struct Handle {
    std::uint32_t slot = 0;
    std::uint64_t generation = 0;

    bool operator==(const Handle&) const = default;
};

Object* Resolve(Handle handle);
[[noreturn]] void ThrowAbsent(const std::type_info& type);

}  // namespace Detail

/// What the scene owns and a `Ref` can point to: a node or a component.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once destroyed. The memory itself lasts to the end of that frame.
    bool IsAlive() const { return Detail::Resolve(_handle) != nullptr; }
    /// Unique among all objects ever made.
    std::uint64_t InstanceId() const { return _handle.generation; }

protected:
    Object();
    /// Makes every `Ref` to this object test false.
    void Retire();

private:
    template <class>
    friend class Ref;

    Detail::Handle _handle;
};

/// A handle to a node or component that tests false once its target is destroyed. Following a false one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _handle(static_cast<const Object&>(target)._handle) {}
    Ref(T* target) {
        if (target) *this = Ref(*target);
    }
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : _handle(other._handle) {}

    explicit operator bool() const { return Detail::Resolve(_handle) != nullptr; }
    /// Null when absent. Do not keep the pointer.
    T* Get() const { return static_cast<T*>(Detail::Resolve(_handle)); }
    T& operator*() const {
        T* target = Get();
        if (!target) Detail::ThrowAbsent(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    /// The same target as a `U`, or absent when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Detail::Resolve(_handle));
    }

    /// Same target, dead or alive.
    bool operator==(const Ref&) const = default;

private:
    template <class>
    friend class Ref;

    Detail::Handle _handle;
};

/// A callback that does nothing once its owner is gone; made by `Component::Bind`.
template <class F>
struct Bound {
    Ref<Object> owner;
    mutable F callback;

    template <class... Args>
    requires std::invocable<F&, Args...>
    void operator()(Args&&... args) const {
        if (owner) callback(static_cast<Args&&>(args)...);
    }
};

}  // namespace Yoln::Engine
