#include "core/events/UIEventMgr.h"

#include <ranges>

namespace Yoln {

bool UIEventMgr::AddEventTrigger(std::string_view eventType, Ref<Object> owner, EventCallback callback) {
    return Add(_Triggers, eventType, {owner, std::move(callback)});
}

bool UIEventMgr::RemoveEventTrigger(std::string_view eventType, Ref<Object> owner) {
    return Remove(_Triggers, eventType, owner);
}

bool UIEventMgr::DispatchEvent(CustomEvent event) {
    for (const EventListener& listener : EntriesOf(_Listeners, event.Type)) listener.Dispatch(event);

    const auto triggers = EntriesOf(_Triggers, event.Type);
    for (const EventListener& trigger : triggers | std::views::reverse) {
        // Removed first, so that a trigger that dispatches the same event does not call itself.
        if (RemoveEventTrigger(event.Type, trigger.Listener)) trigger.Dispatch(event);
    }
    return false;
}

}  // namespace Yoln
