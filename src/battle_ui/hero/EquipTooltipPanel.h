#pragma once

#include "core/Prelude.h"

namespace Yoln {

class ToolTipObject;

/// Describes a piece of equipment until the next touch, or until a screen opens.
class EquipTooltipPanel final : public Component {
public:
    static void Describe(Fields<EquipTooltipPanel>& fields);

    /// `tt` is the tapped icon, whose data is an `EquipmentVoPtr`. Its child "Select" shows while the panel does.
    void Show(ToolTipObject& tt);
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void ShowSelect(bool show);

    Ref<Image> Icon;
    Ref<Node> Iconstars;
    Ref<Image> PanelNameGenre;
    Ref<Text> PanelName;
    Ref<Text> Desc;
    Ref<Text> Panelfunc;
    Ref<ToolTipObject> currObj;
};

/// Gives a row that many copies of its first child.
void FillStars(Node& row, int count);

}  // namespace Yoln
