#pragma once

#include <string>

#include "core/Prelude.h"

namespace Yoln {

/// A screen's swipe in from the left or right edge, with its indicator.
class EdgeSwipe {
public:
    /// A completed swipe sends that edge's message to the screen's node; an edge without one does nothing.
    void SetUp(Node& screen, std::string leftMessage, std::string rightMessage);
    void Enable(bool enable);
    void Update();

private:
    enum class Edge { Neither, Left, Right };

    Edge SwipedEdge() const;
    void ShowIndicator(Edge edge);
    void HideIndicator();

    Ref<Node> _screen;
    std::string _leftMessage;
    std::string _rightMessage;
    bool _enableSlideEvent = true;
    float _areaSizeX = 0;  // pixels, like the two below
    Vec2 _startTouchPos{0};
    float _swipeDistanceX = 0;
    bool _isTouching = false;
    Ref<Node> _slideCircle;
    bool _circleIsShowing = false;
};

}  // namespace Yoln
