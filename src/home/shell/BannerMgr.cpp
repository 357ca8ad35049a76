/*
 * Plays the notices of a banner by alternating between the prefab item and a copy made at
 * creation. Each notice goes to the item not used last, which is put back to its starting position
 * and opacity before its tweens run.
 */
#include "home/shell/BannerMgr.h"

#include "engine/anim/TweenPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Yoln {

namespace {

constexpr std::array bannerMsgs{"当前为测试版本，并不代表最终品质", "若在游戏中遇到问题可联系客服告诉我们",
                                "非付费删档测试，每日可领取代金券"};

}  // namespace

void BannerItem::Describe(Fields<BannerItem>& fields) {
    fields.Add("text", &BannerItem::text).Add("image", &BannerItem::image).Add("canvasGroup", &BannerItem::canvasGroup);
}

void BannerMgr::Describe(Fields<BannerMgr>& fields) {
    fields.Add("bannerPrefab", &BannerMgr::bannerPrefab).Add("autoPlay", &BannerMgr::autoPlay);
}

void BannerMgr::OnCreate() {
    // Position and opacity are recorded before any tween can alter them.
    bannerPos = bannerPrefab->Owner().LocalPosition();
    if (bannerPrefab->canvasGroup) bannerAlpha = bannerPrefab->canvasGroup->Alpha();
    bannerOther = Instantiate(bannerPrefab->Owner(), Owner()).Get<BannerItem>();
    hideAll();
    if (autoPlay) PlayBanner(bannerMsgs.front());
}

void BannerMgr::DOPlay() {
    // The index advances before it is used, so successive calls show messages 1, 2, 0, 1 and so
    // on.
    lastBannerMsg = (lastBannerMsg + 1) % bannerMsgs.size();
    PlayBanner(bannerMsgs[lastBannerMsg]);
}

void BannerMgr::PlayBanner(const std::string& text) {
    // Nothing is current at first, so the prefab item goes first.
    currBanner = currBanner == bannerPrefab ? bannerOther : bannerPrefab;
    Node& item = currBanner->Owner();
    item.SetActive(true);
    item.SetLocalPosition(bannerPos);
    if (currBanner->canvasGroup) currBanner->canvasGroup->SetAlpha(bannerAlpha);
    currBanner->text->SetText(text);
    for (const auto& motion : item.FindAll<TweenPlayer>()) {
        motion->Rebuild();
        motion->Play();
    }
}

void BannerMgr::hideAll() {
    for (const auto& item : {bannerPrefab, bannerOther}) {
        // Motions are stopped before the item is hidden.
        for (const auto& motion : item->Owner().FindAll<TweenPlayer>()) motion->Kill();
        item->Owner().SetActive(false);
    }
}

}  // namespace Yoln
