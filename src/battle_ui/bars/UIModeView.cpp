/*
 * Fills a popup with the name, description and icon of the match's extra mode, plus a line worked
 * out from the mode's targets. Exit and Close both only start the same slide; the base class is
 * told, and the node hidden or destroyed, when the slide completes. The close flag, set by Close
 * and cleared by Enter, decides which of the two endings happens.
 */
#include "battle_ui/bars/UIModeView.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "battle/BattleSimulator.h"
#include "core/config/ConfigMgr.h"
#include "core/config/LevelUpUtils.h"
#include "core/config/ModeConst.h"
#include "core/util/ColorHelper.h"
#include "engine/host/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/account/DataMgr.h"
#include "net/login/LoginMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

namespace {

constexpr float kSlideDistance = 600;
constexpr float kSlideSeconds = 0.25f;

enum ModeId { kGiftCard = 0, kSwornEnemies = 1, kWerewolf = 2, kSealedGenre = 4, kLuckyGenre = 7 };

std::string InColorOf(int quality, const std::string& text) {
    // The shift drops the lowest byte, and padding to six digits keeps leading zeros: 0x00AAFFFF
    // becomes 00AAFF.
    const std::uint32_t rgb = ColorHelper::ColorToLong(LevelUpUtils::GetCardQualityColor(quality)) >> 8;
    return fmt::format("<color=#{:06X}>{}</color>", rgb, text);
}

bool Targets(const ExtraModeVO& mode, const std::string& id) {
    return std::ranges::count(mode.targets, id) > 0;
}

std::string EnemyNames(const ExtraModeVO& mode) {
    std::vector<std::string> names;
    for (const UserVoPtr& player : BattleSimulator::Instance().UserVos()) {
        if (Targets(mode, player->UserId)) names.push_back(Text::Escape(player->NickName));
    }
    return fmt::format("{}", fmt::join(names, " "));
}

/// Empty when the mode has nothing to tell this player.
std::string PersonalLine(const ExtraModeVO& mode) {
    // Both genre modes answer before the check for empty targets, so their heading shows even when
    // no genre is listed.
    if (mode.Id == kSealedGenre) return "禁用流派:";
    if (mode.Id == kLuckyGenre) return "幸运流派:";
    if (mode.targets.empty()) return {};
    if (mode.Id == kSwornEnemies) return "死敌: " + InColorOf(Card::QUALITY_BLUE, EnemyNames(mode));
    if (mode.Id == kWerewolf) {
        const bool werewolf = Targets(mode, LoginMgr::Instance().UserId());
        return "本局身份: " + InColorOf(Card::QUALITY_GOLD, werewolf ? "狼人" : "平民");
    }
    // Only the first target is used here, as a card id; an id without a card yields an empty line,
    // which hides the row.
    const Card* gift = mode.Id == kGiftCard ? ConfigMgr::Instance().Get<Card>(mode.targets.front()) : nullptr;
    return gift ? InColorOf(gift->Quality, gift->Name()) + ":" + gift->Des(1) : "";
}

std::vector<std::string> GenresOf(const ExtraModeVO& mode) {
    if (mode.Id != kSealedGenre && mode.Id != kLuckyGenre) return {};
    std::vector<std::string> genres = mode.targets;
    std::erase(genres, "");
    return genres;
}

}  // namespace

void UIModeView::Describe(Fields<UIModeView>& fields) {
    fields.Inherit<BaseView>()
        .Add("icon", &UIModeView::icon)
        .Add("name", &UIModeView::name)
        .Add("desc", &UIModeView::desc)
        .Add("roleName", &UIModeView::roleName);
}

void UIModeView::OnCreate() {
    // Taken once, before any slide: read again on a later entry, it could pick up a panel that is
    // still displaced.
    _restingPosition = Panel().AnchoredPosition();
}

void UIModeView::Enter(const ContextPtr& context) {
    BaseView::Enter(context);
    // A touch on the mode button closes the popup as it lands, and opens it again, in mid-slide, as it lifts.
    _hiding.Kill();
    // Forgets a Close whose slide was cut short, or the next Exit would destroy the view rather
    // than hide it.
    _closeRequested = false;
    Panel().SetAnchoredPosition(_restingPosition);
    SetEnabled(true);
    ShowMode();
}

void UIModeView::ShowMode() {
    const ExtraModeVO mode = DataMgr::Instance().extraMode.value_or(ExtraModeVO{});
    const ExtraMode& shown = ModeConst::GetMode(mode.Id);
    name->SetText(shown.name);
    desc->SetText(shown.des);
    UIUtils::SetUISprite(icon, shown.name);

    const std::string line = PersonalLine(mode);
    roleName->Owner().Parent()->SetActive(!line.empty());
    roleName->SetText(line);
    GameObjectUtils::FillChildren(roleName->Owner(), GenresOf(mode), [](const std::string& id, Node& item) {
        UIUtils::SetUIGenre(item.Get<Image>(), item.Child(0).Get<Text>(), id);
    });
}

void UIModeView::Update() {
    if (!Input::AnyPressed()) return;
    // Keeps further presses from asking to close again during the slide; Enter turns updates back
    // on.
    SetEnabled(false);
    CloseSelf();
}

void UIModeView::Exit(const ContextPtr&) {
    SlideAway();
}

void UIModeView::Close(const ContextPtr&) {
    // Set before the slide is asked for: a slide already begun by Exit is not restarted, but it
    // reads this flag at its end and so destroys the view.
    _closeRequested = true;
    SlideAway();
}

void UIModeView::SlideAway() {
    if (_hiding.IsActive()) return;
    _hiding = Tweens::MoveAnchored(Panel(), {0, kSlideDistance}, kSlideSeconds).SetRelative().OnComplete(Bind([this] {
        OnHidden();
    }));
}

void UIModeView::OnHidden() {
    if (_closeRequested) {
        BaseView::Close(Context);
        return DestroySelf();
    }
    BaseView::Exit(Context);
    Owner().SetActive(false);
}

}  // namespace Yoln
