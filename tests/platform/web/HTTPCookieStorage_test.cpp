/*
 * Drives the cookie jar with Set-Cookie headers and checks which Cookie header each later request
 * would carry. Most tests are tables of cases: a case lists steps, and play runs them in order on
 * a fresh jar with the clock set back to its start. The others use a jar directly to test dates,
 * script access, and the limits on count and size. Expiry follows the main run loop's virtual
 * clock, so time passes only when a step advances it.
 */
#include "platform/web/HTTPCookieStorage.hpp"

#include "platform/foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::HTTPCookieStorage;

// One step of a cookie case: a Set-Cookie header answered by an address, time moving on the run
// loop's clock, or the Cookie header a request to an address sends.
struct Step {
    // The kind decides which fields count: a wait uses only the seconds, the other two only the
    // address and the text. The text is the header to store for an answer, and the header expected
    // back for a send. The helpers below fill the fields by position, so their order matters.
    enum class Kind { answer, wait, send } kind;
    std::string url;
    std::string text;
    double seconds = 0;
};

Step answer(std::string url, std::string setCookie) {
    return {Step::Kind::answer, std::move(url), std::move(setCookie)};
}
Step wait(double seconds) {
    return {Step::Kind::wait, "", "", seconds};
}
Step sends(std::string url, std::string cookie) {
    return {Step::Kind::send, std::move(url), std::move(cookie)};
}

struct Case {
    const char* name;
    std::vector<Step> steps;
};

// The jars here read the main run loop's clock, which the tests move.
class HTTPCookieStorageTest : public ::testing::Test {
protected:
    // The tests that make a jar without play depend on this clock. The main run loop is shared by
    // the whole process, so TearDown resets it for whatever runs next.
    void SetUp() override { platform::RunLoop::main().useVirtualClock(); }
    void TearDown() override { platform::RunLoop::main().reset(); }

    // Each case starts at the clock's first moment (2023-11-14 22:13:20 UTC).
    static void play(const Case& c) {
        SCOPED_TRACE(c.name);
        // A case may wait for up to 1e12 seconds, so the loop is reset before each one, and the
        // virtual clock is then switched on anew. Without this, dates such as the Expires one
        // minute after the start would depend on the cases before.
        platform::RunLoop::main().reset();
        platform::RunLoop::main().useVirtualClock();
        HTTPCookieStorage jar;
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Kind::answer:
                jar.acceptSetCookieHeader(step.url, step.text);
                break;
            case Step::Kind::wait:
                platform::RunLoop::main().advance(step.seconds);
                break;
            case Step::Kind::send:
                // A mismatch does not end the case, so later steps still run; the trace above
                // names the case in the failure.
                EXPECT_EQ(jar.cookieText(step.url), step.text) << step.url;
                break;
            }
        }
    }
};

// Without a Domain a cookie goes back to exactly the host that set it; with one it goes to that
// domain and the hosts below, whatever the letter case or a leading dot. A Domain that is refused
// drops the cookie altogether: it is not kept for the setting host either.
TEST_F(HTTPCookieStorageTest, CookiesGoOnlyWhereTheirDomainAndFlagsAllow) {
    const std::string www = "https://www.orvo.example/";
    const std::vector<Case> cases = {
        {"a host cookie stays with its host",
         {answer(www + "a", "id=1; Path=/"), sends(www + "b", "id=1"), sends("https://api.orvo.example/", ""),
          sends("https://sub.www.orvo.example/", "")}},
        {"a domain cookie reaches the hosts below it",
         {answer(www, "id=1; Domain=.orvo.example"), sends("https://api.orvo.example/", "id=1"),
          sends("https://orvo.example/", "id=1"), sends("https://evil.example/", "")}},
        {"a Domain of the host itself reaches the hosts below it",
         {answer(www, "id=1; Domain=WWW.orvo.example"), sends("https://a.www.orvo.example/", "id=1")}},
        {"a public suffix from a site below it is refused",
         {answer("https://evil.example/", "id=1; Domain=example"), sends("https://evil.example/", ""),
          sends(www, "")}},
        {"a listed public suffix is refused",
         {answer("https://shop.example.co.uk/", "id=1; domain=CO.UK"),
          sends("https://shop.example.co.uk/", ""), sends("https://bank.co.uk/", "")}},
        {"a public suffix that is the host itself makes a host cookie",
         {answer("https://github.io/", "id=1; Domain=github.io"), sends("https://github.io/", "id=1"),
          sends("https://someone.github.io/", "")}},
        {"a domain the host is not under is refused",
         {answer("https://evil.example/", "id=1; Domain=orvo.example"), sends(www, ""),
          sends("https://evil.example/", "")}},
        {"an address host is never widened",
         {answer("https://127.0.0.1/", "id=1; Domain=0.0.1"), sends("https://10.0.0.1/", ""),
          sends("https://127.0.0.1/", "")}},
        {"an address cookie goes to the same address only",
         {answer("https://127.0.0.1:8443/", "id=1; Domain=127.0.0.1"), answer("https://127.0.0.1/", "host=1"),
          sends("https://127.0.0.1/", "id=1; host=1"), sends("https://27.0.0.1/", ""),
          sends("https://1.127.0.0.1/", "")}},
        {"a Secure cookie is sent over https only",
         {answer(www, "id=1; Secure"), sends(www, "id=1"), sends("http://www.orvo.example/", "")}},
        {"a Secure cookie set over http is refused",
         {answer("http://www.orvo.example/", "id=1; secure"), sends(www, "")}},
        {"a plain cookie goes over http too",
         {answer("http://www.orvo.example/", "id=1"), sends("http://www.orvo.example/", "id=1"),
          sends(www, "id=1")}},
        {"nothing from an address that is not the web",
         {answer("file:///etc/passwd", "id=1"), sends(www, "")}},
        {"no name", {answer(www, "=1"), sends(www, "")}},
        {"no value separator", {answer(www, "id"), sends(www, "")}},
        {"the same name, domain and path replaces, keeping its place",
         {answer(www, "a=1"), answer(www, "b=2"), answer(www, "a=3"), sends(www, "a=3; b=2")}},
    };
    for (const auto& c : cases) {
        play(c);
    }
}

TEST_F(HTTPCookieStorageTest, CookiesGoOnlyToThePathsUnderTheirPath) {
    const std::string www = "https://www.orvo.example";
    // A path matches whole segments: /account covers /account/settings but not /accounts, and the
    // query is ignored. Without a Path the last segment of the answer's path is cut off, so
    // /shop/cart/view gives /shop/cart. A relative or blank Path falls back to the same directory:
    // set from /deep/page, both cookies go to /deep/x and not to /elsewhere.
    const std::vector<Case> cases = {
        {"a Path is compared",
         {answer(www + "/", "acc=1; Path=/account"), sends(www + "/other", ""),
          sends(www + "/account", "acc=1"), sends(www + "/account/settings?x=1", "acc=1"),
          sends(www + "/accounts", ""), sends(www + "/", "")}},
        {"a Path ending in a slash matches below it only",
         {answer(www + "/", "a=1; Path=/docs/"), sends(www + "/docs/x", "a=1"), sends(www + "/docs", "")}},
        {"without a Path, the directory of the answer's path",
         {answer(www + "/shop/cart/view?id=2", "c=1"), sends(www + "/shop/cart", "c=1"),
          sends(www + "/shop/cart/other", "c=1"), sends(www + "/shop", ""), sends(www + "/", "")}},
        {"an answer at the top, or a Path that is not a path, gives the root",
         {answer(www + "/page", "top=1"), answer(www + "/deep/page", "odd=1; Path=relative"),
          answer(www + "/deep/page", "empty=1; Path="), sends(www + "/elsewhere", "top=1"),
          sends(www + "/deep/x", "odd=1; empty=1; top=1")}},
        {"longer paths go first, then the older",
         {answer(www + "/", "root=1"), answer(www + "/", "deep=1; Path=/a/b"),
          answer(www + "/", "mid=1; Path=/a"), answer(www + "/", "root2=1"),
          sends(www + "/a/b/c", "deep=1; mid=1; root=1; root2=1")}},
        {"the same name under two paths is two cookies",
         {answer(www + "/", "id=root"), answer(www + "/", "id=a; Path=/a"),
          sends(www + "/a", "id=a; id=root")}},
    };
    for (const auto& c : cases) {
        play(c);
    }
}

TEST_F(HTTPCookieStorageTest, CookiesExpireOnTheRunLoopsClock) {
    const std::string www = "https://www.orvo.example/";
    // The end is exclusive: with Max-Age=60 a cookie is sent at second 59 and gone at second 60.
    // An Expires of 22:14:20 is the same 60 seconds after the clock's start. An attribute that
    // cannot be read is treated as if absent, so 1x leaves the 1970 Expires to delete n, while k,
    // with +5 passed over and no Expires, outlives the wait of 10 seconds.
    const std::vector<Case> cases = {
        {"an Expires in the past deletes the cookie (a site's sign-out)",
         {answer(www, "sid2=x"), sends(www, "sid2=x"),
          answer(www, "sid2=x; Expires=Thu, 01 Jan 1970 00:00:00 GMT"), sends(www, "")}},
        {"Max-Age=0 deletes the cookie",
         {answer(www, "sid=abc"), answer(www, "sid=; Max-Age=0"), sends(www, "")}},
        {"a negative Max-Age deletes the cookie",
         {answer(www, "sid=abc"), answer(www, "sid=abc; Max-Age=-5"), sends(www, "")}},
        {"Max-Age counts from when the cookie is set",
         {answer(www, "m=1; Max-Age=60"), wait(59), sends(www, "m=1"), wait(1), sends(www, "")}},
        {"Max-Age wins over Expires, written before or after it",
         {answer(www, "a=1; Expires=Thu, 01 Jan 1970 00:00:00 GMT; Max-Age=100"),
          answer(www, "b=1; Max-Age=100; Expires=Thu, 01 Jan 1970 00:00:00 GMT"),
          answer(www, "c=1; Max-Age=0; Expires=Fri, 01 Jan 2100 00:00:00 GMT"), sends(www, "a=1; b=1"),
          wait(100), sends(www, "")}},
        {"an Expires in the future holds until then",
         {answer(www, "e=1; Expires=Tue, 14-Nov-2023 22:14:20 GMT"), wait(59), sends(www, "e=1"), wait(1),
          sends(www, "")}},
        {"a Max-Age that is not a number is passed over",
         {answer(www, "n=1; Max-Age=1x; Expires=Thu, 01 Jan 1970 00:00:00 GMT"),
          answer(www, "k=1; Max-Age=+5"), wait(10), sends(www, "k=1")}},
        {"an Expires that is no date is passed over",
         {answer(www, "d=1; Expires=Feb 30 2100 00:00:00"), answer(www, "w=1; Expires=soon"), wait(1e9),
          sends(www, "d=1; w=1")}},
        {"an expired cookie deletes only its own name, domain and path",
         {answer(www, "s=1"), answer(www, "s=2; Path=/a"), answer(www, "s=1; Domain=orvo.example"),
          answer(www, "s=; Max-Age=0"), sends(www + "a", "s=2; s=1")}},
        {"a huge Max-Age holds",
         {answer(www, "h=1; Max-Age=99999999999999999999999"), wait(1e12), sends(www, "h=1")}},
    };
    for (const auto& c : cases) {
        play(c);
    }
}

TEST_F(HTTPCookieStorageTest, CookieDatesAreReadAsBrowsersReadThem) {
    // The clock stands at 22:13:20 on 14 November 2023 and never moves in this test. A date equal
    // to that moment already counts as expired, and one second later does not. Weekday, zone and
    // separators may vary, and a two-digit 70 means 1970 while 69 means 2069.
    struct DateCase {
        const char* expires;
        bool expired; // by the virtual clock's start, late in 2023
    };
    const DateCase cases[] = {
        {"Thu, 01 Jan 1970 00:00:00 GMT", true}, {"Thursday, 01-Jan-70 00:00:01 GMT", true},
        {"Sun Nov  6 08:49:37 1994", true},      {"Wed, 01 Jan 2070 00:00:00 GMT", false},
        {"01 jan 69 00:00:00", false}, // a two-digit year below 70 is 20xx
        {"Tue, 14 Nov 2023 22:13:20 GMT", true}, {"Tue, 14 Nov 2023 22:13:21 GMT", false},
        {"29 Feb 2024 00:00:00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expires);
        HTTPCookieStorage jar;
        // The cookie is stored first without an end, so a past date has something to delete. Both
        // headers agree in name, domain and path, which makes the second act on the first.
        jar.acceptSetCookieHeader("https://www.orvo.example/", "kept=1");
        jar.acceptSetCookieHeader("https://www.orvo.example/", std::string("kept=1; Expires=") + c.expires);
        EXPECT_EQ(jar.cookieText("https://www.orvo.example/"), c.expired ? "" : "kept=1");
    }
}

TEST_F(HTTPCookieStorageTest, PageScriptsSeeNoHttpOnlyCookie) {
    HTTPCookieStorage jar;
    jar.acceptSetCookieHeader("https://www.orvo.example/", "session=s; HttpOnly; Secure");
    jar.acceptSetCookieHeader("https://www.orvo.example/", "theme=dark");
    EXPECT_EQ(jar.cookieText("https://www.orvo.example/"), "session=s; theme=dark");
    // The second argument asks for the view a page's script gets; the request header above carries
    // both cookies.
    EXPECT_EQ(jar.cookieText("https://www.orvo.example/", true), "theme=dark");
}

// One host that files twenty thousand cookies keeps its domain's fifty, the latest used, and
// every later request's Cookie header stays that size.
TEST_F(HTTPCookieStorageTest, ADomainKeepsItsLatestUsedCookiesUpToTheCap) {
    HTTPCookieStorage jar;
    const std::string site = "https://www.orvo.example/";
    jar.acceptSetCookieHeader(site, "first=1; Domain=orvo.example");
    for (int index = 0; index < 20000; ++index) {
        // Odd numbers go to www and even ones to api. All of them count against the one cap of
        // orvo.example, together with the first cookie, which belongs to the domain itself.
        jar.acceptSetCookieHeader(index % 2 ? site : "https://api.orvo.example/",
                                  "c" + std::to_string(index) + "=v");
        // Building a header counts as using its cookies. Doing it every tenth time means far fewer
        // than fifty newer cookies arrive between two uses, so the first one is never the least
        // recently used.
        if (index % 10 == 0) {
            jar.cookieText(
                "https://orvo.example/"); // only "first" goes there: it stays among the latest used
        }
    }
    const auto kept = jar.cookies();
    EXPECT_EQ(kept.size(), HTTPCookieStorage::maxCookiesPerDomain);
    EXPECT_EQ(kept.front().name, "first");
    EXPECT_EQ(kept.back().name, "c19999");
    // The longest pair, such as c19999=v, takes 8 characters and its separator 2, so 16 for each
    // of fifty cookies is a generous bound.
    EXPECT_LT(jar.cookieText(site).size(), 50u * 16) << "the header is bounded by the domain's cap";
    jar.acceptSetCookieHeader("https://other.example/", "o=1");
    EXPECT_EQ(jar.cookieText("https://other.example/"), "o=1") << "another domain has a cap of its own";
}

TEST_F(HTTPCookieStorageTest, TheJarKeepsItsLatestUsedCookiesUpToTheCap) {
    HTTPCookieStorage jar;
    // One domain more than the jar can hold when each is filled to its own cap, so filling the
    // last one must push older cookies out.
    const std::size_t domains = HTTPCookieStorage::maxCookies / HTTPCookieStorage::maxCookiesPerDomain + 1;
    for (std::size_t domain = 0; domain < domains; ++domain) {
        // An unlisted top-level name counts as a public suffix, so each of these hosts is a domain
        // with a cap of its own.
        const std::string site = "https://site" + std::to_string(domain) + ".example/";
        for (std::size_t index = 0; index < HTTPCookieStorage::maxCookiesPerDomain; ++index) {
            jar.acceptSetCookieHeader(site, "c" + std::to_string(index) + "=v");
        }
        // At this point site0 and site1 are both full. Reading site0 makes it newer than site1, so
        // when the last domain overflows the jar, site1 loses its cookies although site0 was
        // filled earlier.
        if (domain == 1) {
            jar.cookieText("https://site0.example/"); // the first domain's are used again, so they stay
        }
    }
    EXPECT_EQ(jar.cookies().size(), HTTPCookieStorage::maxCookies);
    EXPECT_EQ(jar.cookiesForHost("site0.example").size(), HTTPCookieStorage::maxCookiesPerDomain);
    EXPECT_TRUE(jar.cookiesForHost("site1.example").empty()) << "the least recently used domain went";
    EXPECT_EQ(jar.cookiesForHost("site2.example").size(), HTTPCookieStorage::maxCookiesPerDomain);
}

TEST_F(HTTPCookieStorageTest, ACookieOverTheSizeCapIsNotKept) {
    HTTPCookieStorage jar;
    const std::string site = "https://www.orvo.example/";
    // The cap covers name and value together, without the equals sign. The name id takes 2 bytes,
    // so a value of this length fits exactly and one byte more does not. The header is then 3 +
    // room long, for the name, the sign and the value.
    const std::size_t room = HTTPCookieStorage::maxNameValueBytes - 2;
    jar.acceptSetCookieHeader(site, "id=" + std::string(room, 'v'));
    EXPECT_EQ(jar.cookieText(site).size(), 3 + room);
    jar.acceptSetCookieHeader(site, "id=" + std::string(room + 1, 'w'));
    EXPECT_EQ(jar.cookieText(site).size(), 3 + room) << "the larger one is refused; the one kept stays";
    // With its leading slash the Path is one byte over the attribute cap. Only the attribute is
    // dropped: the cookie is stored with the default path, which for an answer at the top is the
    // root.
    jar.acceptSetCookieHeader(site, "p=1; Path=/" + std::string(HTTPCookieStorage::maxAttributeBytes, 'x'));
    EXPECT_EQ(jar.cookiesForHost("www.orvo.example").back().path, "/") << "a Path that long is passed over";
}

// The refusals in the domain cases above rest on these answers: co.uk, github.io and example must
// count as suffixes there, while orvo.example must not, or no cookie could be shared between its
// hosts.
TEST_F(HTTPCookieStorageTest, TheSystemPublicSuffixListIsUsed) {
    EXPECT_TRUE(platform::isPublicSuffix("com"));
    EXPECT_TRUE(platform::isPublicSuffix("co.uk"));
    EXPECT_TRUE(platform::isPublicSuffix("github.io")) << "a private suffix counts as well";
    EXPECT_TRUE(platform::isPublicSuffix("example")) << "an unlisted top-level domain counts";
    EXPECT_FALSE(platform::isPublicSuffix("orvo.example"));
    EXPECT_FALSE(platform::isPublicSuffix("bbc.co.uk"));
}

} // namespace
