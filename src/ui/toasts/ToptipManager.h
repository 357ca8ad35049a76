#pragma once

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "ui/toasts/SerializedObjectPool.h"
#include "ui/toasts/Toptip.h"

namespace Yoln {

struct Card;
struct UserVo;

/// Toasts. The manager exists only once the home scene has made it from its template; until then, and while the
/// statistics screen is open, the static operations show nothing. Messages are rich text: put outside text through
/// `Text::Escape`.
class ToptipManager final : public MonoSingleton<ToptipManager> {
public:
    static void Describe(Fields<ToptipManager>& fields);

    /// A toast replaces the waiting ones that have its `tipId`.
    static Ref<Toptip> AddAlert(const std::string& message, const std::string& tipId = {});
    static Ref<Toptip> AddMessage(const std::string& message, const std::string& tipId = {});
    /// Tells the player that a request has failed: refused, unreadable or given up.
    static void AddRequestFailed();
    static void AddMoneyMsg(const UserVo& userVo);
    static void AddMessageGoldCard(const UserVo* user, const Card* card);
    static void AddMessageHurtSpeedup(int time);
    static void AddMessageWins(const UserVo* user, const std::string& winsIcon, const UserVo* user2,
                               Toptip::ShowAction onShowAction, std::any tagData = {});
    static bool IsPopupShown();
    /// Whether a toast in sight covers some of that rectangle of the screen, in pixels.
    static bool Covers(const Rect& onScreen);
    /// Takes every listed toast away at once, for a screen over which none may stay.
    static void HideAll();
    /// Restarts the toasts' animations after `Tweens::KillAll`.
    static void OnTweenKillAll();

    /// Shows a toast of the pool `itemName` for the caller to fill.
    Ref<Toptip> AddItem(Toptip::ShowAction onShowAction, std::any tagData, const std::string& itemName,
                        const std::string& tipId);
    void HideItem(Ref<Toptip> item);

    float ShowPosY = -360;
    float Space = 10;
    float Moveout = 100;
    /// Later toasts push the earlier ones up, instead of waiting for them.
    bool moveUp = false;
    /// A new toast cuts short the hold of the one that is showing.
    bool replace = true;

private:
    enum Stage { kWaiting, kFadingIn, kHolding, kFadingOut };

    void OnCreate() override;
    void OnStart() override;
    static Ref<Toptip> AddText(const std::string& message, const std::string& pool, const std::string& tipId = {},
                               Toptip::ShowAction onShowAction = {}, std::any tagData = {});
    void PutAway(Toptip& item);
    /// Moves the shown toast off the panel of the dialog in front, whose controls it would cover, and back when the
    /// dialog has gone.
    Routine KeepClearOfDialogs();
    void KeepClear(Toptip& item) const;

    // Queue mode.
    void OnShowAnimation(Toptip& item);
    void OnStartShowAnimation(int newPosition);

    // Stacking mode.
    void OnShow(Toptip& item);
    void SlideToSlot(Toptip& item);
    void MoveUpOneSlot(Toptip& item);
    void Leave(Toptip& item);

    Ref<Node> root;
    SerializedPoolMap _poolsMap;
    /// Oldest first.
    std::vector<Ref<Toptip>> toptips;
};

}  // namespace Yoln
