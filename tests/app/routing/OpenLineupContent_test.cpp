/*
 * Taps lineup items on a real home page and compares what the user would then see with an expected
 * text. Each item goes through openLineupContent together with the home page's router; after the
 * run loop has advanced, the visible result is condensed into a string such as "program:5;". The
 * table tests rebuild the whole fixture for each row, so login, stored token and open screens do
 * not leak from one row to the next. The last two tests check the analytics logged by a tap and a
 * tap made once the home page is gone.
 */
#include "RoutingFixture.hpp"

#include "App/Routing/OpenLineupContent.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/InterfaceKit.hpp"
#include "Classes/UI/Account/QRCode/QRCodeViewController.hpp"
#include "Classes/UI/Explore/ExplorePagerViewController.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewRouter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"
#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalCellSectionController.hpp"
#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventNewViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/WebView/SmartWKWebViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "support/AnalyticsEvents.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orvo {
namespace {

using Item = LandscapeLargeCollectionCellEntity;

struct Case {
    const char* name;
    // Receives a default-constructed item, so a row sets just the fields it is about.
    std::function<void(Item&)> fill;
    // Kept apart from the token because the two are independent: a row can store a token with
    // nobody signed in, which is how the login check is told from a mere token check.
    bool signedIn;
    const char* token; // stored under "token"; nullptr: none
    std::string expected;
};

// A tap on the home page, seen from outside: the screen on top, what is presented, the dialog.
class OpenLineupContentTest : public test::RoutingFixture {
protected:
    void SetUp() override {
        test::RoutingFixture::SetUp();
        platform::AnalyticsService::shared().configure();
        registerInterfaceKit();
        // The page sits above the navigation root, so an untouched stack has home on top, which
        // outcome() reports as "nothing".
        home = HomeNewRouter::createModule(false, 0, "", false);
        navigation->pushViewController(home, false);
        platform::RunLoop::main().advance(1.0);
    }

    std::string tap(const Case& entry) {
        if (entry.signedIn) {
            signIn();
        }
        // Written after signIn(), so the row's own token is the one in the store when the item is
        // opened.
        if (entry.token != nullptr) {
            Defaults::set(DefaultsKeys::token, entry.token);
        }
        Item item;
        entry.fill(item);
        openLineupContent(item, nullptr, false, *home->presenter->router);
        platform::RunLoop::main().advance(1.0);
        return outcome();
    }

    // Looks at dialogs, the presented controller and the top of the stack in turn and joins all it
    // finds. A tap that showed a dialog and also pushed a screen would give both parts and fail a
    // row expecting one.
    std::string outcome() const {
        std::string seen;
        // The login dialog is expected as a child of the home page, not as a presented controller,
        // hence the separate search.
        for (const auto& child : home->children()) {
            if (auto dialog = std::dynamic_pointer_cast<CustomDialogViewController>(child)) {
                seen += "dialog:" + dialog->popUpMessage + ";";
            }
        }
        auto presented = navigation->presentedViewController();
        if (auto browser = std::dynamic_pointer_cast<SmartWKWebViewController>(presented)) {
            seen += std::string("browser") + (browser->opening().isHideURL ? "(hidden):" : ":") +
                    browser->opening().url + ";";
        } else if (auto wrapped = std::dynamic_pointer_cast<platform::UINavigationController>(presented)) {
            // This page is presented inside a navigation controller of its own, so the page itself
            // has to be read from that controller's top.
            if (auto* page = dynamic_cast<WebViewController*>(wrapped->topViewController())) {
                seen += "web:" + page->opening().urlLink + ";";
            }
        }
        auto* top = navigation->topViewController();
        if (auto* program = dynamic_cast<ProgramDetailController*>(top)) {
            seen += "program:" + std::to_string(program->input().programId) + ";";
        } else if (auto* explore = dynamic_cast<ExplorePagerViewController*>(top)) {
            // A missing id shows as -1, which keeps it apart from a real genre 0.
            seen += "genre:" + std::to_string(explore->selectedGenreId.value_or(-1)) + ";";
        } else if (auto* scanner = dynamic_cast<QRCodeViewController*>(top)) {
            seen += std::string("qr") + (scanner->hidesBottomBarWhenPushed() ? "(no bar)" : "") + ";";
        } else if (auto* event = dynamic_cast<LiveEventNewViewController*>(top)) {
            seen += "live-event:" + std::to_string(event->selectedEventId().value_or(-1)) + ";";
        } else if (top != home.get()) {
            // Reports a screen of an unexpected type, so that it cannot pass for "nothing".
            seen += "other screen;";
        }
        return seen.empty() ? "nothing" : seen;
    }

    // The test shares ownership of the page with the navigation stack; both have to let go before
    // it can be destroyed.
    std::shared_ptr<HomeNewViewController> home;
};

const char* const kLoginText =
    "\nWoops! Gonna log in first! Only a click away and you can continue to enjoy Orvo+";

TEST_F(OpenLineupContentTest, PermalinksActionsAndTheHomeRouterOpenTheirScreens) {
    const Case cases[] = {
        {"a programme permalink wins over the action",
         [](Item& i) {
             // The action points at genre 12, so the result shows which of the two won:
             // "program:5;" for the permalink, "genre:12;" for the action.
             i.permalink = "https://www.orvo.example/programs/5/episode";
             i.actionType = "genre";
             i.link = "12";
         },
         false, nullptr, "program:5;"},
        {"a permalink outside the content sections falls through to the action",
         [](Item& i) {
             i.permalink = "/video/3";
             i.actionType = "genre";
             i.link = "12";
         },
         false, nullptr, "genre:12;"},
        {"a permalink without a leading slash does not match",
         [](Item& i) {
             // Permalink and link carry different ids, so "program:7;" proves that the action was
             // followed and not the permalink's 12.
             i.permalink = "programs/12";
             i.actionType = "program";
             i.link = "7";
         },
         false, nullptr, "program:7;"},
        {"a genre that is not a number opens genre 0",
         [](Item& i) {
             i.actionType = "genre";
             i.link = "drama";
         },
         false, nullptr, "genre:0;"},
        {"scan_qr pushes the scanner without the tab bar", [](Item& i) { i.actionType = "scan_qr"; }, false,
         nullptr, "qr(no bar);"},
        {"link presents the web page in its own navigation",
         [](Item& i) {
             // Unlike the browser rows, the address is expected without platform=ios added.
             i.actionType = "link";
             i.link = "https://partner.example/page";
         },
         false, nullptr, "web:https://partner.example/page;"},
        {"url opens unchanged with the address bar hidden, whatever mandatoryLogin says",
         [](Item& i) {
             // Login is demanded and nobody is signed in, yet no dialog is expected. The stored
             // token must not appear either; platform=ios is the one addition.
             i.actionType = "url";
             i.link = "https://www.orvo.example/promo";
             i.mandatoryLogin = 1;
         },
         false, "tok", "browser(hidden):https://www.orvo.example/promo?platform=ios;"},
        {"special fills the open query item with the token, encoded, on an own host",
         [](Item& i) {
             // Each character of "t+k/=&" after the letters would change meaning in a query: a raw
             // "&" would end the value early. Encoded, it fills the empty q= as t%2Bk%2F%3D%26,
             // and platform=ios follows. Nobody is signed in, so this action does not depend on a
             // profile.
             i.actionType = "special";
             i.link = "https://www.orvo.example/quiz?q=";
         },
         false, "t+k/=&", "browser(hidden):https://www.orvo.example/quiz?q=t%2Bk%2F%3D%26&platform=ios;"},
        {"special sends no token to a foreign host",
         [](Item& i) {
             // Signed in with a token stored, so the foreign host is what keeps q= empty.
             i.actionType = "special";
             i.link = "https://evil.example/quiz?q=";
         },
         true, "tok", "browser(hidden):https://evil.example/quiz?q=&platform=ios;"},
        {"special sends no token over plain HTTP",
         [](Item& i) {
             // The host is the one that gets the token over HTTPS above, which leaves the scheme
             // as the reason for the empty q=.
             i.actionType = "special";
             i.link = "http://www.orvo.example/quiz?q=";
         },
         true, "tok", "browser(hidden):http://www.orvo.example/quiz?q=&platform=ios;"},
        {"default with mandatoryLogin and nobody signed in asks to log in",
         [](Item& i) {
             // A token is stored, but without a profile the user still counts as signed out and
             // gets the dialog instead of the page.
             i.actionType = "default";
             i.link = "https://www.orvo.example/member?q=";
             i.mandatoryLogin = 1;
         },
         false, "tok", std::string("dialog:") + kLoginText + ";"},
        {"default with mandatoryLogin and a profile gets the token",
         [](Item& i) {
             i.actionType = "default";
             i.link = "https://www.orvo.example/member?q=";
             i.mandatoryLogin = 1;
             // For this action the display type decides the address bar: with "hide_url" the
             // result reads "browser(hidden)", without it, as in the next row, "browser".
             i.displayType = "hide_url";
         },
         true, "tok", "browser(hidden):https://www.orvo.example/member?q=tok&platform=ios;"},
        {"default without mandatoryLogin never carries the token",
         [](Item& i) {
             // Profile, token and own host are all present, so the login flag of 0 is what leaves
             // q= empty.
             i.actionType = "default";
             i.link = "https://www.orvo.example/free?q=";
             i.mandatoryLogin = 0;
         },
         true, "tok", "browser:https://www.orvo.example/free?q=&platform=ios;"},
        {"program goes to the home router with link as the id",
         [](Item& i) {
             i.actionType = "program";
             i.link = "42";
             // A decoy: if this field were used instead of link, the result would be "program:9;".
             i.programId = 9;
         },
         false, nullptr, "program:42;"},
        {"no action goes to the home router as \"-\", which opens nothing", [](Item&) {}, false, nullptr,
         "nothing"},
        {"an unknown action opens nothing", [](Item& i) { i.actionType = "hologram"; }, false, nullptr,
         "nothing"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Each row gets a new app. The calls stay balanced with the framework's own: the first
        // TearDown closes the SetUp run before the test body, and the last SetUp is closed by the
        // TearDown run after it.
        TearDown();
        SetUp();
        EXPECT_EQ(tap(entry), entry.expected);
    }
}

// A "special" card of a horizontal lineup routes its link as permalink too: a link into the
// service's content sections opens there whatever the card's login flag; any other link goes by
// the card's action, where mandatoryLogin asks a signed-out user to log in.
TEST_F(OpenLineupContentTest, SpecialCardsRouteTheirLinkAsPermalinkBeforeTheLoginCheck) {
    struct CardCase {
        const char* name;
        std::string link;
        std::string actionType;
        bool signedIn;
        std::string expected;
    };
    // All rows store a token and demand login, so only the link, the action and the sign-in
    // differ. "42" has no leading slash and so does not match as a permalink; it reaches the
    // "program" action and opens programme 42.
    const CardCase cases[] = {
        {"a live-event link opens the event, signed out", "https://www.orvo.example/live-event/77", "default",
         false, "live-event:77;"},
        {"a programme link opens the programme, signed out", "/programs/5", "default", false, "program:5;"},
        {"another link asks a signed-out user to log in", "https://www.orvo.example/member?q=", "default",
         false, std::string("dialog:") + kLoginText + ";"},
        {"another link carries the token for a signed-in user", "https://www.orvo.example/member?q=",
         "default", true, "browser:https://www.orvo.example/member?q=tok&platform=ios;"},
        {"a numeric link goes to the home router as the id", "42", "program", false, "program:42;"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        TearDown();
        SetUp();
        if (entry.signedIn) {
            signIn();
        }
        // Stored for signed-out rows too, so the dialog they expect follows from the missing
        // profile and not from a missing token.
        Defaults::set(DefaultsKeys::token, "tok");
        SliderHomeHorizontalCellEntity card;
        card.contentType = "special";
        card.link = entry.link;
        card.actionType = entry.actionType;
        card.mandatoryLogin = 1;
        // The card is turned into an item by the section controller's own conversion, so the
        // copying of link into permalink is tested along with the routing.
        openLineupContent(SliderHomeHorizontalCellSectionController::specialEntity(card), nullptr, false,
                          *home->presenter->router);
        platform::RunLoop::main().advance(1.0);
        EXPECT_EQ(outcome(), entry.expected);
    }
}

TEST_F(OpenLineupContentTest, ALiveEventPermalinkOpensTheEventAndLogsTheContentTitleTwice) {
    Item item;
    item.permalink = "/live-event/77";
    item.actionType = "live_event";
    item.contentTitle = "Final";
    item.contentId = 77;
    // Clears what was logged while the home page opened, so the last call read below belongs to
    // this tap; the service is then configured again as in SetUp.
    platform::AnalyticsService::shared().reset();
    platform::AnalyticsService::shared().configure();
    openLineupContent(item, nullptr, false, *home->presenter->router);
    platform::RunLoop::main().advance(1.0);
    EXPECT_EQ(outcome(), "live-event:77;");
    const auto names = support::loggedEvents();
    // Must stop the test when the log is empty, because back() on an empty list is undefined.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "homepage_live_event_clicked");
    const auto call = platform::AnalyticsService::shared().calls().back();
    EXPECT_EQ(call.parameters.at("content_name"), platform::ServiceValue(std::string("Final")));
    // The content title is sent under both names, although the item is an event and not a
    // programme.
    EXPECT_EQ(call.parameters.at("program_name"), platform::ServiceValue(std::string("Final")));
    // The numeric contentId is expected as text, so a number 77 would not compare equal.
    EXPECT_EQ(call.parameters.at("content_id"), platform::ServiceValue(std::string("77")));
}

TEST_F(OpenLineupContentTest, ATapAfterTheHomePageHasGoneOpensNothing) {
    // Fetched while the page still exists, since it cannot be reached through home after the reset
    // below.
    auto router = home->presenter->router;
    navigation->popToRootViewController(false);
    // The pop drops the stack's reference and this drops the test's; the run loop then gets time
    // to finish pending work before the tap.
    home.reset();
    platform::RunLoop::main().advance(1.0);
    Item item;
    item.permalink = "/programs/3";
    openLineupContent(item, nullptr, false, *router);
    // With the permalink gone the second tap has to go by the action, so both routes to programme
    // 3 are tried against the missing page.
    item.permalink.reset();
    item.actionType = "program";
    item.link = "3";
    openLineupContent(item, nullptr, false, *router);
    platform::RunLoop::main().advance(1.0);
    // Only the root is left on the stack, so neither tap pushed a screen.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

} // namespace
} // namespace orvo
