#pragma once

#include <string>

#include "core/Prelude.h"

namespace Yoln {

struct MainLineTaskVO;

/// A badge that shows while there is something to do behind a button.
class RedPointNode : public Component {
public:
    static void Describe(Fields<RedPointNode>& fields);

    /// Fills in what the template has left out.
    void CompleteDefaults();
    /// Follows each new count. Only the main line's comes with a step: the last one reached.
    virtual void OnUpdateParam(const MainLineTaskVO* step);

    /// Which count it shows; by default its node's name.
    std::string ID;
    Ref<Text> lbNum;
    /// Shown while the count is above 0; by default its own node.
    Ref<Node> root;
    bool isNew = false;

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// The main line's button, which also shows how far the next step is.
class MainLineTaskButton final : public RedPointNode {
public:
    static void Describe(Fields<MainLineTaskButton>& fields);

    void OnUpdateParam(const MainLineTaskVO* step) override;

private:
    void SetView(const std::string& step, std::int64_t count, std::int64_t max);

    Ref<Text> lbBtnName;
    Ref<Text> lbStep;
    Ref<Text> lbCount;
    Ref<Slider> sldCount;
};

}  // namespace Yoln
