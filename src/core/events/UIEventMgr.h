#pragma once

#include "core/events/EventMgr.h"

namespace Yoln {

/// A bus that delivers inside the call, and that also has triggers: registrations that are called only once.
class UIEventMgr final : public EventMgr {
public:
    bool AddEventTrigger(std::string_view eventType, Ref<Object> owner, EventCallback callback);
    /// Whether that owner had one.
    bool RemoveEventTrigger(std::string_view eventType, Ref<Object> owner);

    using EventMgr::DispatchEvent;
    /// Calls the listeners, then the triggers from the newest to the oldest.
    bool DispatchEvent(CustomEvent event) override;

private:
    Registrations _Triggers;
};

}  // namespace Yoln
