#pragma once

#include <functional>
#include <map>
#include <type_traits>

#include "core/MonoSingleton.h"
#include "core/events/CustomEvent.h"
#include "core/events/EventConst.h"

namespace Yoln {

/// One registration. It is never called once its owner is destroyed.
struct EventListener {
    Ref<Object> Listener;
    std::function<void(CustomEvent&)> Function;

    void Dispatch(CustomEvent& event) const;
};

/// The event bus. Game code uses it through `Listen`, `Unlisten` and `Dispatch` below, which check the payloads.
///
/// An event reaches those who are registered when it is dispatched, at the end of that frame and in order of
/// registration; one dispatched by a listener arrives at the end of the next frame. Entering the home scene drops every
/// registration.
class EventMgr : public MonoSingleton<EventMgr> {
public:
    using EventCallback = std::function<void(CustomEvent&)>;

    /// False when that owner already listens to that name; its first callback stays.
    bool AddEventListener(std::string_view eventType, Ref<Object> owner, EventCallback callback);
    /// False only when the name has no list. Deliveries already queued still happen.
    bool RemoveEventListener(std::string_view eventType, Ref<Object> owner);
    void RemoveEventListenersByHashCode(Ref<Object> owner);
    void RemoveEventListenersByEventType(std::string_view eventType);
    bool CheckEventType(std::string_view eventType) const { return _Listeners.contains(eventType); }
    void Clean() { _Listeners.clear(); }
    void Clear() { Clean(); }

    /// Always false.
    virtual bool DispatchEvent(CustomEvent event);
    /// Delivers to that one owner. Always false.
    bool DispatchEvent(Ref<Object> target, CustomEvent event);

protected:
    using Registrations = std::map<std::string, std::vector<EventListener>, std::less<>>;

    static bool Add(Registrations& table, std::string_view eventType, EventListener entry);
    /// Whether the owner had an entry. A name whose list becomes empty is dropped.
    static bool Remove(Registrations& table, std::string_view eventType, Ref<Object> owner);
    /// A copy of the name's list, which callbacks are free to change.
    static std::vector<EventListener> EntriesOf(const Registrations& table, std::string_view eventType);

    Registrations _Listeners;
};

/// Registers `owner` for the event. The callback takes the payload, or nothing; it is skipped once the owner is
/// destroyed, so it may capture `this`. An owner that already listens keeps its first callback.
template <class Payload, class F>
void Listen(Event<Payload> event, Ref<Object> owner, F callback) {
    auto deliver = [callback = std::move(callback)]([[maybe_unused]] CustomEvent& delivered) {
        if constexpr (std::is_invocable_v<const F&>) {
            callback();
        } else {
            callback(std::any_cast<const Payload&>(delivered.CurrentParams));
        }
    };
    EventMgr::Instance().AddEventListener(event.name, owner, std::move(deliver));
}

/// Safe in a destruction step: it never creates the bus.
template <class Payload>
void Unlisten(Event<Payload> event, Ref<Object> owner) {
    if (EventMgr::HaveInstance()) EventMgr::Instance().RemoveEventListener(event.name, owner);
}

/// Drops every registration of that owner.
void UnlistenAll(Ref<Object> owner);

void Dispatch(Event<> event);

template <class Payload>
void Dispatch(Event<Payload> event, std::type_identity_t<Payload> payload) {
    EventMgr::Instance().DispatchEvent(CustomEvent(std::string(event.name), std::move(payload)));
}

}  // namespace Yoln
