#pragma once

#include <initializer_list>

#include "core/Prelude.h"

namespace Yoln {

/// Showing and hiding the many widgets of the home battle page, whether they are nodes or components.
class Widget {
public:
    Widget(Ref<Node> node) : _node(node) {}
    template <std::derived_from<Component> T>
    Widget(Ref<T> component) : _node(component->Owner()) {}

    Node* operator->() const { return &*_node; }

private:
    Ref<Node> _node;
};

inline void SetShown(bool shown, std::initializer_list<Widget> widgets) {
    for (const Widget& widget : widgets) widget->SetActive(shown);
}

inline bool IsShown(Widget widget) {
    return widget->IsActive();
}

}  // namespace Yoln
