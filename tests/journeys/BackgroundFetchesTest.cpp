#include "core/localize/i18n.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "net/account/DataMgr.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

using Servers::Account;
using Servers::Fault;

class BackgroundFetches;

/// A request that the client makes of itself, as the home page opens or refreshes.
struct Fetch {
    const char* name;
    /// Tells apart the cases of one request.
    const char* when;
    /// From the start to the idle home page, by way of the moment that the client asks.
    void (BackgroundFetches::*ask)();
    /// What brings the next request, and what then shows that it has been answered.
    void (BackgroundFetches::*again)();
    /// When the test begins before midnight, local time, by this much; otherwise at noon.
    int secondsToMidnight = 0;
};

void PrintTo(const Fetch& fetch, std::ostream* out) {
    *out << fetch.name << fetch.when;
}

constexpr std::int64_t kSecondsPerDay = 24 * 3600;
/// The next free chest ticket is due this long after the test begins.
constexpr Servers::UnixSeconds kTicketDueSeconds = 40;

/// Each request that the home page makes without a tap refuses, fails or answers rubbish once.
class BackgroundFetches : public Journey, public ::testing::WithParamInterface<std::tuple<Fetch, Fault>> {
public:
    BackgroundFetches() {
        servers.Options().sociableBots = false;
        if (const int before = Fetched().secondsToMidnight; before > 0) {
            const std::int64_t local = clock.startsAtMilliseconds / 1000 + clock.utcOffsetSeconds;
            const std::int64_t midnight = (local / kSecondsPerDay + 1) * kSecondsPerDay - clock.utcOffsetSeconds;
            clock.startsAtMilliseconds = (midnight - before) * 1000;
        }
    }

    /// The account, the tasks and the mails are fetched as the home page opens.
    void AtLogIn() {
        Spoil();
        GoHome();
    }

    /// A free chest ticket falls due on the idle home page, and the chest's counter asks for it.
    void WhenATicketIsDue() {
        Spoil();
        GoHome();
        EXPECT_EQ(TextOf("UIHomeBattleView/Tickets/Label"), "2/3");
        AwaitSpoiled(kTicketDueSeconds + 10);
    }

    /// The tasks are fetched again as the day turns.
    void AtMidnight() {
        GoHome();
        Spoil();
        AwaitSpoiled(Fetched().secondsToMidnight + 10);
    }

    /// The account is fetched again as a match ends, for its result.
    void AfterAMatch() {
        servers.Options().match.startingHp = 2;
        GoHome();
        Spoil();
        PlayMatch();
        AwaitSpoiled(10);
        TapThroughToHome();
    }

    /// The page waits for the account and asks again by itself.
    void AccountAgain() {
        EXPECT_GT(servers.RequestCount("getDetail"), _spoiledAfter + 1);
        EXPECT_TRUE(DataMgr::Instance().battleInfo);
    }

    /// The task screen fetches the tasks as it opens.
    void TasksAgain() {
        const int before = servers.RequestCount("getAllTask");
        Tap("UIHomeBattleView/Tasks");
        AwaitShown("ItemGroup/WeeklyItem");
        EXPECT_GT(servers.RequestCount("getAllTask"), before);
        Tap("UITaskChallengeView/Back");
        AwaitShown("UIHomeBattleView/Battle");
    }

    /// The mails come with the next opening of the home page.
    void MailsAgain() {
        Restart();
        GoHome();
        Await([] { return !DataMgr::Instance().mails().empty(); });
        EXPECT_EQ(DataMgr::Instance().mails().size(), StoredAccount().mails.size());
        Tap("UIHomeBattleView/Mail");
        AwaitShown("UIMailView/Item");
        Tap("UIMailView/Back");
        AwaitShown("UIHomeBattleView/Battle");
    }

    /// Coming back to the page from another screen starts the counter again.
    void TicketAgain() {
        Tap("HomeUI/Avatar");
        AwaitShown("UIUserInfoView/Copy");
        Tap("UIUserInfoView/Back");
        Await([] { return TextOf("UIHomeBattleView/Tickets/Label") == "3/3"; });
    }

protected:
    const Fetch& Fetched() const { return std::get<Fetch>(GetParam()); }

    /// The next request is answered with the fault.
    void Spoil() {
        _spoiledAfter = servers.RequestCount(Fetched().name);
        servers.SpoilNext(Fetched().name, std::get<Fault>(GetParam()));
    }
    bool Spoiled() const { return servers.RequestCount(Fetched().name) > _spoiledAfter; }
    void AwaitSpoiled(double mostSeconds) {
        Await([&] { return Spoiled(); }, mostSeconds);
        Wait(2);
    }

    /// Texts on the screen that are keys of the language table.
    static std::vector<std::string> ShownKeys() {
        std::vector<std::string> keys;
        for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
            const std::string& shown = text->GetText();
            if (text->IsEnabled() && IsShown(text->Owner()) && !shown.empty() && i18n::_NB(shown)) {
                keys.push_back(shown);
            }
        }
        return keys;
    }

    /// The purse as stored, no raw key, and the main buttons leading where they should and back.
    void ExpectHomeUsable() {
        AwaitShown("UIHomeBattleView/Battle");
        EXPECT_EQ(TextOf("HomeUI/Gold/Label"), std::to_string(StoredAccount().gold));
        EXPECT_EQ(DataMgr::Instance().userInfo()->diamond, StoredAccount().gems);
        EXPECT_THAT(ShownKeys(), ::testing::IsEmpty());

        Tap("HomeUI/Menus/Store");
        AwaitShown("UIMallView/Picks/Pick");
        EXPECT_THAT(ShownKeys(), ::testing::IsEmpty());
        Tap("HomeUI/Battle");
        Tap("HomeUI/Hero");
        AwaitShown("UIHomeHeroView/Tile");
        Tap("HomeUI/Battle");
        Tap("UIHomeBattleView/Mail");
        AwaitShown("UIMailView");
        EXPECT_THAT(ShownKeys(), ::testing::IsEmpty());
        Tap("UIMailView/Back");
        AwaitShown("UIHomeBattleView/Battle");
    }

private:
    int _spoiledAfter = 0;
};

TEST_P(BackgroundFetches, LeaveTheHomePageUsableAndAreAnsweredNextTime) {
    SignUp();
    servers.ChangeAccount(userId, [now = clock.UnixMilliseconds() / 1000](Account& account) {
        account.gold = 4321;
        account.chest.tickets = 2;
        account.chest.timerStart = now - Servers::Chest::kSecondsPerTicket + kTicketDueSeconds;
    });
    (this->*Fetched().ask)();
    ASSERT_TRUE(Spoiled());

    ExpectHomeUsable();
    (this->*Fetched().again)();
    ExpectHomeUsable();
}

const Fetch kFetches[] = {
    {"getDetail", "AtLogIn", &BackgroundFetches::AtLogIn, &BackgroundFetches::AccountAgain},
    {"getAllTask", "AtLogIn", &BackgroundFetches::AtLogIn, &BackgroundFetches::TasksAgain},
    {"getAllEmail", "AtLogIn", &BackgroundFetches::AtLogIn, &BackgroundFetches::MailsAgain},
    {"updateBoxInfo", "WhenATicketIsDue", &BackgroundFetches::WhenATicketIsDue, &BackgroundFetches::TicketAgain},
    {"getAllTask", "AtMidnight", &BackgroundFetches::AtMidnight, &BackgroundFetches::TasksAgain, 60},
    {"getDetail", "AfterAMatch", &BackgroundFetches::AfterAMatch, &BackgroundFetches::AccountAgain},
};

INSTANTIATE_TEST_SUITE_P(Fetches, BackgroundFetches,
                         ::testing::Combine(::testing::ValuesIn(kFetches), ::testing::ValuesIn(Servers::Faults::kAll)),
                         [](const auto& test) {
                             const Fetch& fetch = std::get<Fetch>(test.param);
                             return fmt::format("{}{}{}", fetch.name, fetch.when, NameOf(std::get<Fault>(test.param)));
                         });

}  // namespace
}  // namespace Yoln::Testing
