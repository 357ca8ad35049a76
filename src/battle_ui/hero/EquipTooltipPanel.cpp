/*
 * Fills and shows a tooltip for one equipped item, and marks the tapped icon with its "Select"
 * frame while the tooltip is up. Show reads the item from the icon's data and remembers the icon
 * in currObj, which ShowSelect uses to switch the frame. A press seen in Update, or the view-enter
 * event, leads to Hide, which drops the frame and the panel together.
 */
#include "battle_ui/hero/EquipTooltipPanel.h"

#include "core/config/records/Equipment.h"
#include "core/config/records/Genre.h"
#include "core/events/EventMgr.h"
#include "engine/host/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "net/records/HeroParts.h"
#include "ui/screens/ViewEvents.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ToolTipObject.h"

namespace Yoln {

// A negative count is treated as 0.
void FillStars(Node& row, int count) {
    GameObjectUtils::FillChildren(row, std::max(count, 0), [](int, Node& star) { star.SetActive(true); });
}

void EquipTooltipPanel::Describe(Fields<EquipTooltipPanel>& fields) {
    fields.Add("Icon", &EquipTooltipPanel::Icon)
        .Add("Iconstars", &EquipTooltipPanel::Iconstars)
        .Add("PanelNameGenre", &EquipTooltipPanel::PanelNameGenre)
        .Add("PanelName", &EquipTooltipPanel::PanelName)
        .Add("Desc", &EquipTooltipPanel::Desc)
        .Add("Panelfunc", &EquipTooltipPanel::Panelfunc);
}

void EquipTooltipPanel::OnCreate() {
    Listen(ViewEvents::OnViewEnter, *this, [this] { Hide(); });
    Hide();
}

void EquipTooltipPanel::OnDestroy() {
    UnlistenAll(*this);
}

void EquipTooltipPanel::Update() {
    if (Input::AnyPressed()) Hide();
}

// The pointer form of any_cast gives null for data of another type, so a wrong type, a null record
// and a missing configuration all return before the panel or currObj changes.
void EquipTooltipPanel::Show(ToolTipObject& tt) {
    const auto* worn = std::any_cast<EquipmentVoPtr>(&tt.toolTipData);
    const Equipment* equipment = worn && *worn ? (*worn)->conf() : nullptr;
    if (!equipment) return;
    // Runs while currObj is still the previous icon; after the assignment below, that icon's frame
    // could no longer be reached.
    ShowSelect(false);
    currObj = tt;
    Owner().SetActive(true);
    PanelName->SetText(equipment->Name());
    PanelNameGenre->Owner().SetActive(false);
    if (const Genre* genre = equipment->GenreConf()) UIUtils::SetUISprite(PanelNameGenre, genre->Icon);
    RebuildLayout(PanelName->Owner());
    FillStars(*Iconstars, equipment->Star);
    Panelfunc->SetText(equipment->Des());
    Desc->SetText(equipment->SpecialDes());
    UIUtils::SetSpriteFromAtlas(Icon, "Equipment", equipment->Icon);
    ShowSelect(true);
}

void EquipTooltipPanel::Hide() {
    ShowSelect(false);
    Owner().SetActive(false);
}

void EquipTooltipPanel::ShowSelect(bool show) {
    if (const Ref<Node> frame = currObj ? currObj->Owner().Find("Select") : nullptr) frame->SetActive(show);
}

}  // namespace Yoln
