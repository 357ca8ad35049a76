#pragma once

#include <string>

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
struct DuanWei;

/// The player's profile, and behind it the ladder of rank tiers.
class UIUserInfoView final : public OneShotView {
public:
    /// The name and picture that the player shows.
    struct Profile {
        std::string nick;
        std::string avatar;

        bool operator==(const Profile&) const = default;
    };

    static void Describe(Fields<UIUserInfoView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void SetView();
    void SyncBaseInfo();
    void ShowTier(const DuanWei* tier, int crown);
    void ShowLadder(bool shown);
    void SetDuanweiPanel();
    void OnIconClick();
    void GetUserInfoFinished(const std::string& newNick, const std::string& newAvatar, const Profile& former);

    Ref<ButtonObject> IconButton, btnCopyId, btnAboutDW, btnBack;
    Ref<Image> Icon, shenglvImage, crownImage;
    /// The placeholder badge; a real one is put under it.
    Ref<Image> duanweiRT;
    Ref<Text> nick, uID, chiji, wins, battles, shenglv, duanweiLevel, duanwei, duanweiCrown, dwXp6, dwXp8;
    Ref<Node> tiantiList;
};

}  // namespace Yoln
