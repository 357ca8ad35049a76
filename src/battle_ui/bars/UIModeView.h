#pragma once

#include "engine/anim/Tween.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

/// Presents the match's extra mode, and what it has picked for the player. Any touch sends it sliding away.
class UIModeView final : public BaseView {
public:
    static void Describe(Fields<UIModeView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;
    void Close(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void Update() override;
    Node& Panel() const { return Owner().Child(0); }
    void ShowMode();
    void SlideAway();
    void OnHidden();

    Ref<Image> icon;
    Ref<Text> name;
    Ref<Text> desc;
    Ref<Text> roleName;  // its parent is the whole personal line, and its children are the genres

    Vec2 _restingPosition{0};
    Tween _hiding;
    bool _closeRequested = false;
};

}  // namespace Yoln
