/*
 * Keeps one item for each of the local player's genres and opens the detail view over a blurred
 * picture of the screen. A tap on an item announces ShowGenreView and starts a routine that waits
 * for the blur before it shows the view. CloseGenreView closes the view and clears the items'
 * marks, whoever sends it. During the guide the row starts hidden and taps on its items do
 * nothing.
 */
#include "battle_ui/genre/GenreInMainUI.h"

#include "battle/BattleSimulator.h"
#include "battle_ui/GuideOverlay.h"
#include "battle_ui/genre/GenreItemComponent.h"
#include "battle_ui/genre/GenreView.h"
#include "core/events/EventMgr.h"
#include "guide/GuideMgr.h"
#include "ui/blur/URPGlassComponent.h"
#include "ui/root/UiDefines.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr std::string_view kBlurRoutine = "ShowOverBlur";

}  // namespace

void GenreInMainUI::Describe(Fields<GenreInMainUI>& fields) {
    fields.Add("m_gaussian", &GenreInMainUI::m_gaussian)
        .Add("m_items", &GenreInMainUI::m_items)
        .Add("m_itemPrefab", &GenreInMainUI::m_itemPrefab)
        .Add("m_viewObj", &GenreInMainUI::m_viewObj)
        .Add("m_view", &GenreInMainUI::m_view);
}

void GenreInMainUI::OnCreate() {
    ButtonObject::Get(m_gaussian->Owner()).SetOnClick([this] {
        // Hidden directly as well as through the event, because the listener below is not
        // registered when there is no local player.
        HideView();
        Dispatch(EventConst::CloseGenreView);
    });
    // Set up before the check for a player, so the guide's frame and listener exist even without
    // one.
    if (GuideMgr::Instance().IsGuide) SetUpGuide();

    _userVo = BattleSimulator::Instance().MyUser();
    if (!_userVo) return;
    RefreshItems();
    m_view->Init("CardItemInGenreView");
    Listen(EventConst::CloseGenreView, *this, [this] { HideView(); });
    Listen(EventConst::UserSynced, *this, [this] { RefreshItems(); });
}

void GenreInMainUI::OnDestroy() {
    UnlistenAll(*this);
    // It lies under the UI root, which outlives the match.
    Destroy(_lookAtMe);
}

void GenreInMainUI::RefreshItems() {
    int position = 0;
    for (const GenreVoPtr& genre : _userVo->Genres) {
        GenreItemComponent& item = ItemOf(genre->Id);
        // Counting starts at 1 because the template holds place 0: the first genre goes to 1, the
        // second to 2.
        item.Owner().SetSiblingIndex(++position);
        item.SetGenre(_userVo, genre);
    }
}

GenreItemComponent& GenreInMainUI::ItemOf(const std::string& genreId) {
    Ref<GenreItemComponent>& item = _items[genreId];
    if (item) return *item;

    Node& copy = Instantiate(*m_itemPrefab, m_items);
    copy.SetActive(true);
    ButtonObject::Get(copy).SetOnClick([this, genreId] {
        if (GuideMgr::Instance().IsGuide) return;
        Dispatch(EventConst::ShowGenreView);
        RestartRoutine(ShowOverBlur(genreId), kBlurRoutine);
    });
    item = copy.Get<GenreItemComponent>();
    return *item;
}

// The id is taken by value because the routine goes on over several frames, after the caller's
// string may be gone.
Routine GenreInMainUI::ShowOverBlur(std::string genreId) {
    Node& blur = m_gaussian->Owner();
    if (!blur.IsActive()) m_gaussian->ResetStatus();
    blur.SetActive(true);
    // While it has no picture yet the blur lies in front of its siblings; once it has one it goes
    // behind them, and only then does the view appear.
    if (!m_gaussian->HadATexture()) blur.MoveToFront();
    while (!m_gaussian->HadATexture()) co_await EndOfFrame();

    blur.SetSiblingIndex(0);
    m_viewObj->SetActive(true);
    if (const GenreVoPtr genre = _userVo->QueryGenre(genreId)) m_view->Show(*_userVo, *genre);
    for (const auto& [id, item] : _items) item->Selected(id == genreId);
}

void GenreInMainUI::HideView() {
    // Stops a routine still waiting for the blur, which would otherwise open the view after it was
    // closed.
    StopRoutine(kBlurRoutine);
    m_gaussian->Owner().SetActive(false);
    m_viewObj->SetActive(false);
}

void GenreInMainUI::SetUpGuide() {
    m_items->SetActive(false);
    GuideOverlay::Place(*this, "GuideGenreOnTop", UiDefines::Instance().ViewsRoot(), [this](Node& frame) {
        _lookAtMe = frame;
        frame.SetActive(false);
        // The last of the fight's frames: what waits for them may follow.
        GuideOverlay::DismissOnTap(frame, [] { Dispatch(EventConst::Guide_LookAtMe, ""); });
    });
    Listen(EventConst::Guide_LookAtMe, *this, [this](const std::string& what) { OnLookAtMe(what); });
}

void GenreInMainUI::OnLookAtMe(const std::string& what) {
    // Any other text hides the frame, including the empty one sent by a tap on it. The row itself
    // stays visible once it has been shown.
    const bool atMe = what == "GenreOnTop";
    if (atMe) m_items->SetActive(true);
    if (!_lookAtMe) return;
    _lookAtMe->SetActive(atMe);
    _lookAtMe->MoveToFront();
}

}  // namespace Yoln
