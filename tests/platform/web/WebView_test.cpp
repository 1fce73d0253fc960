/*
 * Drives the web view through real loads against a demo service and checks what its delegate,
 * cookie jar, history, script bridge and page text report. A test registers routes, starts a load
 * and turns the run loop until the recorder's last event is a finish or a failure, then reads the
 * view's state and the requests the service received. Pages given as strings skip the service and
 * are checked as soon as the call returns. The cookie jar and the application object are shared by
 * the whole process, so the tests that use them clear them before and after. The last tests cover
 * script literals and which addresses may be shown or opened outside.
 */
#include "kits/http/BodyLimit.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIRefreshControl.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/web/HTTPCookieStorage.hpp"
#include "platform/web/JavaScriptLiteral.hpp"
#include "platform/web/SFSafariViewController.hpp"
#include "platform/web/WKWebView.hpp"
#include "support/DemoServiceFixture.hpp"
#include "support/HeapBytes.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using demo_service::Response;
using platform::WKNavigationActionPolicy;
using platform::WKWebView;

namespace {

// An origin without a trailing slash: tests append a path to it, and the script message test
// compares it whole with the origin a handler is given.
const std::string site = "https://www.orvo.example";

// Records every callback; cancels navigations to addresses that contain `cancelContaining`.
struct NavigationRecorder : platform::WKNavigationDelegate {
    // One line per callback, in the order they came. It has to be emptied before a new load, or
    // the previous load's last line makes settled() true at once.
    std::vector<std::string> events;
    // A control character that none of the tests' addresses contains, so the search fails and
    // navigations are allowed. An empty string would not do as "cancel nothing": it is found at
    // position 0 of any address.
    std::string cancelContaining = "\x01";
    // Kept until the next failure or an explicit reset; loadAndWait() does not clear it, so a test
    // that loads several times resets it itself.
    std::optional<kits::http::Error> failure;

    void decidePolicyForNavigationAction(WKWebView&, const platform::WKNavigationAction& action,
                                         DecisionHandler decide) override {
        // Recorded before the answer is given, so a cancelled navigation still leaves its "decide"
        // line.
        events.push_back("decide " + action.url);
        decide(action.url.find(cancelContaining) == std::string::npos ? WKNavigationActionPolicy::allow
                                                                      : WKNavigationActionPolicy::cancel);
    }
    void didStartProvisionalNavigation(WKWebView&) override { events.push_back("start"); }
    void didReceiveServerRedirectForProvisionalNavigation(WKWebView&) override {
        events.push_back("redirect");
    }
    void didFinishNavigation(WKWebView& view) override { events.push_back("finish " + view.title()); }
    void didFailProvisionalNavigation(WKWebView&, const kits::http::Error& error) override {
        events.push_back("fail");
        failure = error;
    }
    // Looks at the last event alone. A finish is matched by its prefix because the title follows
    // it. A cancelled navigation ends on its "decide" line and never settles, so waiting for it
    // here would run into the time-out.
    bool settled() const {
        return !events.empty() && (events.back().starts_with("finish") || events.back() == "fail");
    }
};

struct MessageRecorder : platform::WKScriptMessageHandler {
    // Copies, so that a test can read the messages after the callback has returned.
    std::vector<platform::WKScriptMessage> messages;
    void didReceiveScriptMessage(platform::WKUserContentController&,
                                 const platform::WKScriptMessage& message) override {
        messages.push_back(message);
    }
};

class WebViewTest : public support::DemoServiceFixture {
protected:
    void SetUp() override {
        DemoServiceFixture::SetUp();
        webView = std::make_shared<WKWebView>();
        webView->setNavigationDelegate(&navigation);
    }

    // The title goes into the HTML as it stands, so the caller writes the character references
    // itself. The line break and spaces around it mean that a page served here also tests
    // trimming: "\n  Home " has to read "Home".
    void servePage(const std::string& path, const std::string& title) {
        demo().addRoute("GET", path,
                        Response::text("<html><head><title>\n  " + title +
                                           " </title></head><body><a href=\"/next\">next</a></body></html>",
                                       200, "text/html"));
    }

    // True means that the load ended, whether it finished or failed; false means that it did
    // neither in time. A test that needs a success has to look at the events, title or address
    // afterwards.
    bool loadAndWait(const std::string& url) {
        navigation.events.clear();
        webView->load(url);
        return loop().runUntil([&] { return navigation.settled(); }, support::kWaitTimeoutSeconds);
    }

    // Declared before the web view, which holds a plain pointer to it: members are destroyed in
    // reverse order, so the fixture lets go of the view before the recorder goes.
    NavigationRecorder navigation;
    std::shared_ptr<WKWebView> webView;
};

TEST_F(WebViewTest, LoadsAPageAndReadsItsTitle) {
    servePage("/terms", "Terms &amp; Conditions");
    std::vector<std::string> changes;
    // Added before the load, since the changes it waits for happen while the page loads.
    webView->addObserver([&](const std::string& key) { changes.push_back(key); });

    ASSERT_TRUE(loadAndWait(site + "/terms"));
    // The whole list is compared, which fixes the order as well: the policy is asked before the
    // load starts, and no redirect or second finish slips in.
    EXPECT_EQ(navigation.events,
              (std::vector<std::string>{"decide " + site + "/terms", "start", "finish Terms & Conditions"}));
    EXPECT_EQ(webView->url(), site + "/terms");
    EXPECT_NE(webView->html().find("<a href=\"/next\">"), std::string::npos);
    EXPECT_DOUBLE_EQ(webView->estimatedProgress(), 1.0);
    EXPECT_FALSE(webView->isLoading());
    // Searched for rather than compared as a list, so other keys, repeats and their order are left
    // open.
    EXPECT_NE(std::find(changes.begin(), changes.end(), "estimatedProgress"), changes.end());
    EXPECT_NE(std::find(changes.begin(), changes.end(), "title"), changes.end());
}

// The title is read as a browser reads it: every character reference decoded, markup inside it
// kept as text, white space collapsed, an SVG's own title passed over.
TEST_F(WebViewTest, ThePageTitleIsReadAsABrowserReadsIt) {
    struct Case {
        const char* html;
        const char* title;
    };
    // Expected titles are plain text, not HTML. In the second row the tags are in capitals and the
    // run of three spaces becomes one, while the white space at both ends goes: "\n  Programme
    // guide \t\n" reads "Programme guide".
    const Case cases[] = {
        {"<title>Caf&eacute; &#x2014; &hellip; &amp;&lt;&gt;</title>", "Caf\u00e9 \u2014 \u2026 &<>"},
        {"<HTML><HEAD><TITLE>\n  Programme   guide \t\n</TITLE>", "Programme guide"},
        {"<title>a <b>bold</b> claim</title>", "a <b>bold</b> claim"},
        {"<body><svg><title>icon</title></svg><title>Page</title></body>", "Page"},
        {"<title>never closed", "never closed"},
        {"<p>no title at all</p>", ""},
        {"", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.html);
        // The title is read with no turn of the run loop between, so it has to be set when this
        // call returns. One view serves all the rows, so the rows without a title also show that
        // the one before, "never closed", does not linger.
        webView->loadHTMLString(test.html, site + "/");
        EXPECT_EQ(webView->title(), test.title);
    }
}

// The cookies of an answer belong to the address that gave it (a redirect's own, its target's),
// and each load sends only those of its own host and scheme.
TEST_F(WebViewTest, CookiesGoToTheHostThatSetThemAndSecureOnesStayOnHttps) {
    auto& jar = platform::HTTPCookieStorage::shared();
    // A failed ASSERT leaves the test before the clearing at its end, so a test cannot count on
    // the one before it having left the jar empty.
    jar.removeAllCookies();
    Response moved = Response::text("", 302, "text/html");
    // The cookie names no domain, so it belongs to the www host that answered and must not follow
    // the redirect to the news host.
    moved.headers = {{"Location", "https://news.orvo.example/landing"}, {"Set-Cookie", "moved=1"}};
    demo().addRoute("GET", "/start", moved);
    Response landing = Response::text("<html><title>Landed</title></html>", 200, "text/html");
    // One cookie per rule: "landed" needs https, "wide" reaches the sibling hosts under
    // orvo.example, "everyone" claims a public suffix and is refused, and "hidden" is sent to the
    // server but kept from the page's scripts.
    landing.headers = {{"Set-Cookie", "landed=1; Secure"},
                       {"Set-Cookie", "wide=1; Domain=orvo.example"},
                       {"Set-Cookie", "everyone=1; Domain=example"},
                       {"Set-Cookie", "hidden=1; HttpOnly"}};
    demo().addRoute("GET", "/landing", landing);
    servePage("/after", "After");

    ASSERT_TRUE(loadAndWait(site + "/start"));
    ASSERT_EQ(webView->url(), "https://news.orvo.example/landing");
    EXPECT_EQ(jar.cookieText("https://news.orvo.example/"), "landed=1; wide=1; hidden=1");
    EXPECT_EQ(jar.cookieText(site + "/"), "moved=1; wide=1") << "the redirect's cookie stays with its host";
    EXPECT_EQ(jar.cookieText("https://evil.example/"), "") << "Domain=example is a public suffix";
    // The page's own view of its cookies: the same as the jar's answer for this host, less the
    // HttpOnly one.
    EXPECT_EQ(webView->documentCookie(), "landed=1; wide=1");

    // The page loaded here sets no cookies, so both rounds start from the same jar and the scheme
    // alone makes the difference: over http the Secure cookie "landed" drops out.
    for (const std::string scheme : {"https", "http"}) {
        SCOPED_TRACE(scheme);
        ASSERT_TRUE(loadAndWait(scheme + "://news.orvo.example/after"));
        const auto sent = demo().requests().back();
        // Makes sure that the last request is the one for this page before its cookies are judged.
        ASSERT_EQ(sent.path, "/after");
        EXPECT_EQ(sent.header("Cookie").value_or(""),
                  scheme == "https" ? "landed=1; wide=1; hidden=1" : "wide=1; hidden=1");
    }
    jar.removeAllCookies();
}

// Each step of a redirected load sends the cookies of its own address, those the steps before it
// set included, and the delegate hears of each redirect.
TEST_F(WebViewTest, EachStepOfARedirectedLoadSendsTheCookiesSetBeforeIt) {
    auto& jar = platform::HTTPCookieStorage::shared();
    jar.removeAllCookies();
    Response first = Response::text("", 302, "text/html");
    // A relative address, resolved against /steps/first: it leads to /steps/second on the same
    // host, which is why the cookie set here is sent there.
    first.headers = {{"Location", "second"}, {"Set-Cookie", "first=1"}};
    demo().addRoute("GET", "/steps/first", first);
    Response second = Response::text("", 303, "text/html");
    second.headers = {{"Location", "https://news.orvo.example/steps/last"}, {"Set-Cookie", "second=1"}};
    demo().addRoute("GET", "/steps/second", second);
    servePage("/steps/last", "Last");

    ASSERT_TRUE(loadAndWait(site + "/steps/first"));
    EXPECT_EQ(webView->url(), "https://news.orvo.example/steps/last");
    EXPECT_EQ(std::count(navigation.events.begin(), navigation.events.end(), "redirect"), 2);
    std::vector<std::string> sent;
    for (const auto& request : demo().requests()) {
        // Keeps the three steps and passes over any other request the service has recorded. The
        // "-" stands for a request with no Cookie header, which an empty header value would not
        // show.
        if (request.path.starts_with("/steps/")) {
            sent.push_back(request.path + " " + request.header("Cookie").value_or("-"));
        }
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"/steps/first -", "/steps/second first=1", "/steps/last -"}))
        << "the last step is another host's: neither cookie goes there";
    jar.removeAllCookies();
}

// The screen shows the page's text, in a colour that stands out from the web view's background.
TEST_F(WebViewTest, ThePageTextIsShownInAColourThatStandsOutFromTheBackground) {
    demo().addRoute("GET", "/page",
                    Response::text("<html><head><title>T</title></head><body><h1>Festival</h1><p>Valid "
                                   "&amp; ready</p></body></html>",
                                   200, "text/html"));
    struct Case {
        platform::UIColor background;
        platform::UIColor text;
    };
    // One dark and one light background, set before the load: the text has to turn white on the
    // first and black on the second, in the same web view.
    for (const Case& c : {Case{platform::UIColor::rgb255(40, 40, 40), platform::UIColor::white()},
                          Case{platform::UIColor::white(), platform::UIColor::black()}}) {
        webView->setBackgroundColor(c.background);
        ASSERT_TRUE(loadAndWait(site + "/page"));
        const auto& label = webView->pageTextLabel();
        ASSERT_TRUE(label && label->attributedText());
        // Each block ends with a line break and the reference is decoded. The page's title "T"
        // belongs to the head and is not part of the text.
        EXPECT_EQ(label->attributedText()->string(), "Festival\nValid & ready\n");
        for (const auto& run : label->attributedText()->runs()) {
            EXPECT_EQ(run.attributes.foregroundColor, c.text);
        }
        EXPECT_TRUE(label->attributedText()->runs().front().attributes.font->isBold()) << "the heading";
    }
    // The label itself stays after a blank page; what goes is its text, so the earlier page does
    // not show through.
    ASSERT_TRUE(loadAndWait("about:blank"));
    EXPECT_FALSE(webView->pageTextLabel()->attributedText()) << "a blank page shows nothing";
}

TEST_F(WebViewTest, FailedLoadsReachTheFailureCallback) {
    // The answer carries a readable page, yet the load has to fail and leave html() empty: the
    // status decides, not the body.
    demo().addRoute("GET", "/missing",
                    Response::text("<html><title>Not found</title></html>", 404, "text/html"));
    // The first route redirects to itself, so the load ends only by a limit on redirects. The
    // second shows that a scheme refused when asked for directly is refused as a redirect's target
    // too.
    for (const auto& [path, location] :
         {std::pair<std::string, std::string>{"/loop", "/loop"},
          std::pair<std::string, std::string>{"/to-file", "file:///etc/passwd"}}) {
        Response moved = Response::text("", 302, "text/html");
        moved.headers = {{"Location", location}};
        demo().addRoute("GET", path, moved);
    }
    struct Case {
        std::string url;
        kits::http::ErrorKind kind;
    };
    const std::vector<Case> cases{
        {site + "/missing", kits::http::ErrorKind::badServerResponse},
        {"http://127.0.0.1:1/closed", kits::http::ErrorKind::cannotConnectToHost},
        {"file:///etc/passwd", kits::http::ErrorKind::unsupportedURL},
        {"javascript:alert(1)", kits::http::ErrorKind::unsupportedURL},
        {"data:text/html,<b>hi</b>", kits::http::ErrorKind::unsupportedURL},
        {site + "/loop", kits::http::ErrorKind::tooManyRedirects},
        {site + "/to-file", kits::http::ErrorKind::unsupportedURL},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.url);
        // Without this the error of the case before could satisfy the check when a load fails
        // without reporting one.
        navigation.failure.reset();
        ASSERT_TRUE(loadAndWait(test.url));
        EXPECT_EQ(navigation.events.back(), "fail");
        ASSERT_TRUE(navigation.failure);
        EXPECT_EQ(navigation.failure->kind, test.kind);
        EXPECT_TRUE(webView->html().empty());
    }
}

// A page that never ends stops at the page cap with the kit's error, and the process grows by no
// more than the bound below meanwhile. The demo service answers from this process too: its
// compressor's tables for the endless answer take most of the bound (the growth was some 80 MB
// here); the page as it arrives takes at most twice the cap. Held whole, the endless page passes
// the bound within seconds, or never ends at all.
TEST_F(WebViewTest, AnEndlessPageFailsAtItsCapWithBoundedMemory) {
    // 128 shifted left by 20 is 134,217,728 bytes, or 128 MiB.
    constexpr std::size_t kHeapBound = 128u << 20;
    const std::size_t before = support::heapBytesInUse();
    std::size_t growth = 0;
    navigation.events.clear();
    webView->load(site + "/endless/page");
    // The condition also takes the measurements: at each check it keeps the largest growth so far.
    // It gives up as soon as the bound is passed, so a page held whole fails on the bound instead
    // of filling memory until the time-out.
    ASSERT_TRUE(loop().runUntil(
        [&] {
            const std::size_t heap = support::heapBytesInUse();
            // The sizes are unsigned, so a heap smaller than at the start would wrap round to a
            // huge growth; it counts as 0 instead.
            growth = std::max(growth, heap > before ? heap - before : 0);
            return growth > kHeapBound || navigation.settled();
        },
        support::kWaitTimeoutSeconds));
    EXPECT_LE(growth, kHeapBound) << "the page was held past its cap";
    ASSERT_EQ(navigation.events.back(), "fail");
    EXPECT_EQ(navigation.failure->localizedDescription, kits::http::BodyLimit::tooLargeDescription);
    EXPECT_TRUE(webView->html().empty());
    EXPECT_FALSE(webView->isLoading());
}

// The cap is on the page as it is read, decoded: a small compressed answer of a page past the cap
// is refused as well.
TEST_F(WebViewTest, APageIsCountedDecodedNotAsItCameCompressed) {
    // The spaces alone fill the cap and the tags around them take the page past it, while a run of
    // one repeated byte compresses to very little.
    demo().addRoute("GET", "/packed",
                    Response::text("<html><title>Packed</title><body>" +
                                       std::string(WKWebView::maxPageBytes, ' ') + "</body></html>",
                                   200, "text/html"));
    ASSERT_TRUE(loadAndWait(site + "/packed"));
    ASSERT_EQ(navigation.events.back(), "fail");
    EXPECT_EQ(navigation.failure->localizedDescription, kits::http::BodyLimit::tooLargeDescription);
    const auto asked = requestsTo("/packed");
    ASSERT_EQ(asked.size(), 1u);
    // "br" is the Brotli coding: the request has to offer it for the service to be able to answer
    // with a compressed body.
    EXPECT_NE(asked.front().header("Accept-Encoding").value_or("").find("br"), std::string::npos)
        << "the answer came compressed";
}

// A page that keeps arriving, too slowly to end and too steadily for a time-out, fails once twice
// the load's time-out has passed on the run loop's clock; a page that loaded leaves no deadline.
TEST_F(WebViewTest, APageThatTricklesForeverFailsAtItsTimeBound) {
    servePage("/quick", "Quick");
    ASSERT_TRUE(loadAndWait(site + "/quick"));
    // Moves the loop's clock on with no load running; a deadline left behind would come due here
    // and add a "fail" after the finish.
    loop().advance(200);
    EXPECT_EQ(navigation.events.back(), "finish Quick") << "the deadline ended with the load";

    navigation.events.clear();
    navigation.failure.reset();
    // With a time-out of 30 seconds the bound is 2 × 30 = 60: the load must still be running after
    // 59 and have failed after one more.
    webView->load(site + "/trickle/page", 30.0);
    // Waits until the service has the request, so that the clock is moved while the transfer is
    // under way.
    ASSERT_TRUE(
        loop().runUntil([&] { return !requestsTo("/trickle/page").empty(); }, support::kWaitTimeoutSeconds));
    loop().advance(59);
    loop().runOnce(0.05);
    EXPECT_TRUE(webView->isLoading());
    EXPECT_FALSE(navigation.failure);
    loop().advance(1);
    // Checked straight after the clock moved, so the failure has to be reported from within
    // advance().
    ASSERT_TRUE(navigation.failure);
    EXPECT_EQ(navigation.failure->kind, kits::http::ErrorKind::timedOut);
    EXPECT_FALSE(webView->isLoading());
    ASSERT_TRUE(drain());
    // Counted after the drain, so that a second report arriving late from the stopped transfer
    // would be seen.
    EXPECT_EQ(std::count(navigation.events.begin(), navigation.events.end(), "fail"), 1)
        << "the stopped transfer reports nothing more";

    ASSERT_TRUE(loadAndWait(site + "/quick"));
    EXPECT_EQ(navigation.events.back(), "finish Quick") << "the next load goes as usual";
}

TEST_F(WebViewTest, EveryLinkAsksThePolicyAndACancelledOneLoadsNothing) {
    servePage("/home", "Home");
    servePage("/next", "Next");
    ASSERT_TRUE(loadAndWait(site + "/home"));
    std::size_t requestsBefore = demo().requestCount();

    navigation.events.clear();
    navigation.cancelContaining = "/next";
    webView->followLink(site + "/next");
    // A cancelled navigation never settles, so the loop is turned once instead of waited on, which
    // gives a load started in spite of the answer its chance to show.
    loop().runOnce(0);
    EXPECT_EQ(navigation.events, std::vector<std::string>{"decide " + site + "/next"});
    EXPECT_EQ(webView->title(), "Home");
    EXPECT_EQ(demo().requestCount(), requestsBefore);

    navigation.cancelContaining = "\x01";
    navigation.events.clear();
    webView->followLink(site + "/next");
    ASSERT_TRUE(loop().runUntil([&] { return navigation.settled(); }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(webView->title(), "Next");
    EXPECT_TRUE(webView->canGoBack());

    navigation.events.clear();
    // One step back has to reach "Home" with nothing before it. Had the cancelled visit to /next
    // left an entry of its own, this step would land on "Next" again.
    webView->goBack();
    ASSERT_TRUE(loop().runUntil([&] { return navigation.settled(); }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(webView->title(), "Home");
    EXPECT_FALSE(webView->canGoBack());
    EXPECT_TRUE(webView->canGoForward());
}

TEST_F(WebViewTest, ScriptMessagesAreTakenOnlyFromTheMainFrameOfAnAllowedOrigin) {
    servePage("/games", "Games");
    ASSERT_TRUE(loadAndWait(site + "/games"));
    MessageRecorder handler;
    auto& content = *webView->configuration().userContentController;
    content.addScriptMessageHandler(&handler, "openGallery");

    // postMessage() answers false when the message is delivered and true when it is refused. The
    // sender is given as a full address, and the handler sees it cut down to its origin.
    EXPECT_FALSE(content.postMessage("openGallery", R"({"max":1})", site + "/games"));
    ASSERT_EQ(handler.messages.size(), 1u);
    EXPECT_EQ(handler.messages[0].frameOrigin, site);
    EXPECT_EQ(boost::json::serialize(handler.messages[0].body), R"({"max":1})");

    struct Refused {
        std::string name, body, origin;
        bool mainFrame;
    };
    // Each row breaks one rule: another host, a frame that is not the main one, http in place of
    // https, a trailing comma and single quotes that are not JSON, and a name with no handler.
    const std::vector<Refused> refused{
        {"openGallery", R"("secret-body")", "https://evil.example", true},
        {"openGallery", R"("secret-body")", site, false},
        {"openGallery", R"("secret-body")", "http://www.orvo.example", true},
        {"openGallery", R"({"a":1,})", site, true},
        {"openGallery", "'single'", site, true},
        {"unknownHandler", "1", site, true},
    };
    for (const auto& message : refused) {
        SCOPED_TRACE(message.origin + " " + message.body);
        EXPECT_TRUE(content.postMessage(message.name, message.body, message.origin, message.mainFrame));
    }
    EXPECT_EQ(handler.messages.size(), 1u);
    // The record of dropped messages may say why one was refused but must not repeat its body,
    // which can hold private data.
    for (const auto& line : content.droppedMessages()) {
        EXPECT_EQ(line.find("secret-body"), std::string::npos) << line;
    }

    // Replaces what was allowed before rather than adding to it: the partner's message gets
    // through, and the site's own, taken until now, is refused.
    content.setAllowedOrigins({"https://partner.example"});
    EXPECT_FALSE(content.postMessage("openGallery", "true", "https://partner.example/page"));
    EXPECT_TRUE(content.postMessage("openGallery", "true", site));
    EXPECT_EQ(handler.messages.size(), 2u);
}

TEST_F(WebViewTest, AHandlerThatIsGoneGetsNothing) {
    auto handler = std::make_unique<MessageRecorder>();
    webView->loadHTMLString("<title>Local</title>", site + "/");
    auto& content = *webView->configuration().userContentController;
    content.addScriptMessageHandler(handler.get(), "backProfile");
    // The handler is destroyed while still registered and nobody removes it; the controller has to
    // find that out itself and refuse the message instead of calling a dead object.
    handler.reset();
    EXPECT_TRUE(content.postMessage("backProfile", "{}", site));
}

TEST_F(WebViewTest, EvaluatedScriptsAreRecordedInOrderAndAnsweredByTheTest) {
    webView->loadHTMLString("<title>Local</title>", site + "/");
    std::vector<std::string> answers;
    webView->evaluateJavaScript("NativeBridge.resultForCallback(NativeBridge.testConnectionCallback)");
    // The completion gets a result or an error; a result is stored as JSON text, so the string ok
    // is recorded with its quotes.
    webView->evaluateJavaScript("imageData(`abc`)", [&](const auto& result, const auto& error) {
        answers.push_back(error ? "error " + *error : boost::json::serialize(*result));
    });
    ASSERT_EQ(webView->evaluatedScripts().size(), 2u);
    EXPECT_EQ(webView->evaluatedScripts()[0].script,
              "NativeBridge.resultForCallback(NativeBridge.testConnectionCallback)");
    EXPECT_FALSE(webView->evaluatedScripts()[0].hasCompletion);
    EXPECT_EQ(webView->evaluatedScripts()[1].script, "imageData(`abc`)");

    // Scripts are answered by their place in evaluatedScripts(). A second answer to script 1 is
    // refused, as is one for 5 when two scripts exist, so the completion runs once.
    EXPECT_TRUE(webView->answerScript(1, boost::json::value("ok")));
    EXPECT_FALSE(webView->answerScript(1, boost::json::value("again")));
    EXPECT_FALSE(webView->answerScript(5, std::nullopt));
    EXPECT_EQ(answers, std::vector<std::string>{"\"ok\""});
}

// The page scrolls in a scroll view that fills the web view, behind the page's text; a pull on a
// refresh control added to it reaches the control's action.
TEST(WebViewScrollView, FillsTheWebViewAndCarriesItsRefreshControl) {
    platform::WKWebView webView({0, 0, 320, 480});
    const auto& scroll = webView.scrollView();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->superview(), &webView);
    EXPECT_EQ(scroll->frame(), (platform::CGRect{0, 0, 320, 480}));
    webView.setFrame({0, 0, 390, 600});
    // The new size is read after a layout pass, which brings the scroll view into line with its
    // parent.
    webView.layoutIfNeeded();
    EXPECT_EQ(scroll->frame(), (platform::CGRect{0, 0, 390, 600}));

    auto refresh = std::make_shared<platform::UIRefreshControl>();
    int pulls = 0;
    refresh->addAction(platform::valueChanged, [&](platform::UIControl&) { ++pulls; });
    scroll->setRefreshControl(refresh);
    scroll->refreshControl()->simulatePull();
    EXPECT_EQ(pulls, 1);
    // Still refreshing, since nothing in the action ended it.
    EXPECT_TRUE(refresh->isRefreshing());
}

// A page zooms by a pinch and by a double tap on its surface; an app that gives its scroll view
// no view for zooming stops the pinch, but not the web view's own double tap.
TEST_F(WebViewTest, APinchOrADoubleTapZoomsThePage) {
    servePage("/article", "Article");
    auto window = std::make_shared<platform::UIWindow>(platform::CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    webView->setFrame({0, 0, 390, 844});
    window->addSubview(webView);
    ASSERT_TRUE(loadAndWait(site + "/article"));
    window->layoutIfNeeded();
    auto& scroll = *webView->scrollView();

    // The result's kind shows that a gesture took the double tap, and the scale goes from 1 to 2;
    // the next one brings it back to 1.
    EXPECT_EQ(platform::TapSimulator::doubleTap(*webView).kind, platform::TapResult::Kind::gesture);
    EXPECT_DOUBLE_EQ(scroll.zoomScale(), 2);
    platform::TapSimulator::doubleTap(*webView);
    EXPECT_DOUBLE_EQ(scroll.zoomScale(), 1) << "a second double tap zooms back out";
    scroll.pinch(3);
    EXPECT_DOUBLE_EQ(scroll.zoomScale(), 3);
    // The pinch multiplies the current scale: 3 × 4 would be 12, which is held at the largest
    // zoom, 5.
    scroll.pinch(4);
    EXPECT_DOUBLE_EQ(scroll.zoomScale(), 5) << "the page's largest zoom";
    // Back to 1, so that the checks with the delegate start from a known scale: the pinch must
    // leave it at 1 and the double tap must still make it 2.
    scroll.setZoomScale(1);

    struct NoViewForZooming : platform::UIScrollViewDelegate {};
    NoViewForZooming delegate;
    scroll.setDelegate(&delegate);
    scroll.pinch(3);
    EXPECT_DOUBLE_EQ(scroll.zoomScale(), 1);
    platform::TapSimulator::doubleTap(*webView);
    EXPECT_DOUBLE_EQ(scroll.zoomScale(), 2);
    // The fixture keeps the web view beyond this test, while the window is local, so the view is
    // taken out before the window goes.
    webView->removeFromSuperview();
}

TEST(JavaScriptLiteral, OutsideTextCannotLeaveTheLiteral) {
    // Two inputs depend on how C++ reads them. The bytes of U+2028 are split from "arator" because
    // the a is a hex digit and would be drawn into the escape before it. The text with a NUL is
    // built with its length, 5, since a plain C string would end at the NUL. Letters outside
    // ASCII, as in the last row, pass unchanged.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"plain", "\"plain\""},
        {"a\"); alert(1); (\"", "\"a\\\"); alert(1); (\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"line\nbreak", "\"line\\nbreak\""},
        {"</script><script>x()</script>",
         "\"\\u003C/script\\u003E\\u003Cscript\\u003Ex()\\u003C/script\\u003E\""},
        {"sep\xE2\x80\xA8"
         "arator",
         "\"sep\\u2028arator\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"héllo", "\"héllo\""},
    };
    for (const auto& [text, literal] : cases) {
        EXPECT_EQ(platform::javaScriptStringLiteral(text), literal);
    }
}

TEST(SafariViewController, ShowsOnlyWebAddresses) {
    EXPECT_TRUE(platform::SFSafariViewController::make("https://www.orvo.example/faq"));
    EXPECT_TRUE(platform::SFSafariViewController::make("http://www.orvo.example/"));
    // Other schemes, text that is no address, and a web scheme with no host after it all yield no
    // controller.
    for (const char* refused :
         {"javascript:alert(1)", "file:///etc/passwd", "data:text/html,x", "not a url", "https://"}) {
        EXPECT_FALSE(platform::SFSafariViewController::make(refused)) << refused;
    }
}

} // namespace

namespace {

TEST(OutsideOpening, OnlyAddressesThatLeaveTheAppAreOpened) {
    auto& application = platform::UIApplication::shared();
    // The application is shared by the process, so the list of opened addresses has to start empty
    // for the count of two below to hold.
    application.reset();
    std::vector<bool> answers;
    // The scheme in capitals has to be refused like its lower-case form, and a text without a
    // scheme is refused too.
    for (const char* url : {"https://apps.example/app/id1", "mailto:help@orvo.example", "javascript:alert(1)",
                            "file:///etc/passwd", "DATA:text/html,x", "no scheme"}) {
        application.open(url, {}, [&](bool opened) { answers.push_back(opened); });
    }
    // One answer per call, in order, read without turning the run loop: the completion has to run
    // before open() returns, for refused addresses as well.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, false, false, false}));
    ASSERT_EQ(application.openedURLs().size(), 2u);
    EXPECT_EQ(application.openedURLs()[1].url, "mailto:help@orvo.example");
    application.reset();
}

} // namespace
