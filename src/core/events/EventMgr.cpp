/*
 * Keeps registrations by event name and turns a dispatch into a routine that works on its own copy
 * of the receivers. Adding or removing a listener therefore affects later dispatches, not one
 * already queued. The static helpers take the table as a parameter, so a derived bus can keep a
 * second table by the same rules. An untargeted dispatch also weeds out that name's entries whose
 * owner is gone.
 */
#include "core/events/EventMgr.h"

#include <algorithm>

namespace Yoln {
namespace {

// Both parameters are taken by value because the routine outlives the call that starts it. The
// receivers share one event in turn, so what a callback changes in it is seen by the next.
Routine Deliver(std::vector<EventListener> receivers, CustomEvent event) {
    co_await EndOfFrame();
    for (const EventListener& receiver : receivers) receiver.Dispatch(event);
}

}  // namespace

void EventListener::Dispatch(CustomEvent& event) const {
    if (!Function || !Listener) return;
    event.Arguments["Listener"] = Listener;
    Guarded(event.Type, [&] { Function(event); });
}

bool EventMgr::AddEventListener(std::string_view eventType, Ref<Object> owner, EventCallback callback) {
    return Add(_Listeners, eventType, {owner, std::move(callback)});
}

bool EventMgr::RemoveEventListener(std::string_view eventType, Ref<Object> owner) {
    // Asked before the removal, which drops the name along with its last entry: for a sole
    // listener, a later check would answer false.
    const bool known = CheckEventType(eventType);
    Remove(_Listeners, eventType, owner);
    return known;
}

void EventMgr::RemoveEventListenersByHashCode(Ref<Object> owner) {
    for (auto& [name, entries] : _Listeners) {
        std::erase_if(entries, [&](const EventListener& entry) { return entry.Listener == owner; });
    }
    // A second pass, because erasing a name inside the loop above would invalidate the iterator
    // the loop stands on.
    std::erase_if(_Listeners, [](const auto& list) { return list.second.empty(); });
}

void EventMgr::RemoveEventListenersByEventType(std::string_view eventType) {
    _Listeners.erase(std::string(eventType));
}

bool EventMgr::DispatchEvent(CustomEvent event) {
    const auto list = _Listeners.find(event.Type);
    if (list == _Listeners.end()) return false;
    std::erase_if(list->second, [](const EventListener& entry) { return !entry.Listener; });
    if (!list->second.empty()) StartRoutine(Deliver(list->second, std::move(event)));
    return false;
}

bool EventMgr::DispatchEvent(Ref<Object> target, CustomEvent event) {
    auto receivers = EntriesOf(_Listeners, event.Type);
    // `Add` admits an owner once per name, so at most one receiver is left.
    std::erase_if(receivers, [&](const EventListener& entry) { return entry.Listener != target; });
    StartRoutine(Deliver(std::move(receivers), std::move(event)));
    return false;
}

bool EventMgr::Add(Registrations& table, std::string_view eventType, EventListener entry) {
    auto& entries = table[std::string(eventType)];
    if (std::ranges::find(entries, entry.Listener, &EventListener::Listener) != entries.end()) return false;
    entries.push_back(std::move(entry));
    return true;
}

bool EventMgr::Remove(Registrations& table, std::string_view eventType, Ref<Object> owner) {
    const auto list = table.find(eventType);
    if (list == table.end()) return false;
    const auto removed =
        std::erase_if(list->second, [&](const EventListener& entry) { return entry.Listener == owner; });
    if (list->second.empty()) table.erase(list);
    return removed > 0;
}

std::vector<EventListener> EventMgr::EntriesOf(const Registrations& table, std::string_view eventType) {
    const auto list = table.find(eventType);
    return list == table.end() ? std::vector<EventListener>() : list->second;
}

void UnlistenAll(Ref<Object> owner) {
    if (EventMgr::HaveInstance()) EventMgr::Instance().RemoveEventListenersByHashCode(owner);
}

void Dispatch(Event<> event) {
    EventMgr::Instance().DispatchEvent(CustomEvent(std::string(event.name)));
}

}  // namespace Yoln
