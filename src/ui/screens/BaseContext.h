#pragma once

#include <memory>

#include "ui/screens/UiType.h"

namespace Yoln {

struct BaseContext;
using ContextPtr = std::shared_ptr<BaseContext>;

/// The arguments of one opened screen. Each screen has a subclass with fields of its own.
struct BaseContext {
    explicit BaseContext(UiType viewType) : ViewType(viewType) {}
    virtual ~BaseContext() = default;

    bool HasParent(UiType parentUIType) const {
        return parent && (parent->ViewType == parentUIType || parent->HasParent(parentUIType));
    }

    /// The nearest ancestor that has that type or is a `T`; null unless it is a `T`.
    template <class T>
    std::shared_ptr<T> GetParent(UiType viewType) const {
        if (!parent) return nullptr;
        auto match = std::dynamic_pointer_cast<T>(parent);
        return match || parent->ViewType == viewType ? match : parent->GetParent<T>(viewType);
    }

    UiType ViewType;
    bool ShowViewBg = true;
    /// The context of the screen that opened this one, where a screen needs its way back.
    ContextPtr parent;
};

/// The context of a screen that takes no arguments: `using UIMailContext = PlainContext<UiType::UIMailView>;`.
template <UiType Type>
struct PlainContext final : BaseContext {
    PlainContext() : BaseContext(Type) {}
};

}  // namespace Yoln
