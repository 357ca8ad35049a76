#pragma once

#include "core/Prelude.h"
#include "core/events/Event.h"

namespace Yoln {

class BaseView;

/// What every screen announces, with itself as the payload. It may be gone by the time of delivery.
namespace ViewEvents {

inline constexpr Event<Ref<BaseView>> OnViewEnter{"OnViewEnter"};
inline constexpr Event<Ref<BaseView>> OnViewExit{"OnViewExit"};
inline constexpr Event<Ref<BaseView>> OnViewPause{"OnViewPause"};
inline constexpr Event<Ref<BaseView>> OnViewResume{"OnViewResume"};
/// Sent by the panels whose height changes while they are open.
inline constexpr Event<Ref<BaseView>> OnViewResize{"OnViewResize"};

}  // namespace ViewEvents
}  // namespace Yoln
