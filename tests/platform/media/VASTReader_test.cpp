/*
 * Checks how VASTReader turns the text of an ad answer into a document. The XML comes from fixture
 * files on disk or from strings built in the tests, and goes through VASTReader::read, whose
 * result is either ok with a document or carries an error text. The tests cover ad order,
 * durations, skip offsets, tracking addresses and refusals, while parseTime is checked on its own.
 * ok() is tested before the document is touched.
 */
#include "platform/media/VASTDocument.hpp"

#include "demo_service/DemoService.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using platform::VASTReader;

// Returns the whole file as text. A file that cannot be opened gives an empty string, which the
// reader refuses as not XML, so a missing fixture shows up as that error in the tests that expect
// a document.
std::string fixture(const std::string& name) {
    std::ifstream file(demo_service::DemoService::defaultFixturesDir() / "bodies" / "media" / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Builds an answer with a single linear ad. The attributes are glued straight onto the tag name,
// so a non-empty value must begin with a space, as in " skipoffset=\"soon\"".
std::string linearAd(const std::string& attributes, const std::string& duration,
                     const std::string& extra = {}) {
    return "<VAST version=\"4.0\"><Ad id=\"a\"><InLine><AdTitle>T</AdTitle><Creatives><Creative><Linear" +
           attributes + "><Duration>" + duration + "</Duration>" + extra +
           "</Linear></Creative></Creatives></InLine></Ad></VAST>";
}

TEST(VASTReader, ReadsLinearAdsWithTheirTrackingAndMedia) {
    auto result = VASTReader::read(fixture("vast-two-linear.xml"));
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& ads = result.document->ads;
    // ASSERT rather than EXPECT, so that a wrong count ends the test before ads[0] and ads[1] are
    // indexed.
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(result.document->version, "3.0");
    EXPECT_EQ(ads[0].id, "preroll-1");
    EXPECT_EQ(ads[0].title, "Orvo Plus Premium");
    EXPECT_EQ(ads[0].adSystem, "Orvo Demo Ads");
    EXPECT_EQ(ads[0].duration, 8);
    EXPECT_EQ(ads[0].skipOffset, 5);
    EXPECT_EQ(ads[0].impressions,
              std::vector<std::string>{"https://ads.orvo.example/ads/track/preroll-1/impression"});
    EXPECT_EQ(ads[0].trackingFor("midpoint"),
              std::vector<std::string>{"https://ads.orvo.example/ads/track/preroll-1/midpoint"});
    ASSERT_EQ(ads[0].mediaFiles.size(), 1u);
    EXPECT_EQ(ads[0].mediaFiles[0].type, "video/mp4");
    EXPECT_EQ(ads[0].mediaFiles[0].width, 640);
    EXPECT_EQ(ads[0].clickThrough, "https://www.orvo.example/promo/preroll-1");
    EXPECT_EQ(ads[1].id, "preroll-2");
    EXPECT_EQ(ads[1].duration, 4);
    // An ad without a skip offset leaves the optional empty, which differs from an offset of 0.
    EXPECT_FALSE(ads[1].skipOffset.has_value());
}

// The ad with sequence 2 stands first in the text, so the expected order can only come from
// sorting. The wrapper and the ad with just a non-linear creative are dropped without failing the
// read: four ads go in, two come out.
TEST(VASTReader, PlaysAdsInSequenceOrderAndSkipsWhatItDoesNotPlay) {
    auto result = VASTReader::read(
        "<VAST version=\"3.0\">"
        "<Ad id=\"second\" sequence=\"2\"><InLine><Creatives><Creative><Linear><Duration>00:00:05</Duration>"
        "</Linear></Creative></Creatives></InLine></Ad>"
        "<Ad id=\"wrapper\"><Wrapper><VASTAdTagURI>https://x.example/vast</VASTAdTagURI></Wrapper></Ad>"
        "<Ad "
        "id=\"banner-only\"><InLine><Creatives><Creative><NonLinearAds/></Creative></Creatives></InLine></Ad>"
        "<Ad id=\"first\" sequence=\"1\"><InLine><Creatives><Creative><Linear skipoffset=\"50%\">"
        "<Duration>00:00:10.500</Duration></Linear></Creative></Creatives></InLine></Ad>"
        "</VAST>");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.document->ads.size(), 2u);
    EXPECT_EQ(result.document->ads[0].id, "first");
    EXPECT_DOUBLE_EQ(result.document->ads[0].duration, 10.5);
    // A percentage is taken of the ad's own duration: 50% of 10.5 seconds is 5.25.
    EXPECT_DOUBLE_EQ(*result.document->ads[0].skipOffset, 5.25);
    EXPECT_EQ(result.document->ads[1].id, "second");
}

TEST(VASTReader, AnEmptyAnswerHasNoAdsButItsErrorAddresses) {
    auto result = VASTReader::read(fixture("vast-empty.xml"));
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.document->ads.empty());
    // The [ERRORCODE] macro stays in the address as written; reading does not fill it in.
    EXPECT_EQ(result.document->errors,
              std::vector<std::string>{"https://ads.orvo.example/ads/track/empty/error?code=[ERRORCODE]"});
}

TEST(VASTReader, MalformedAnswersGiveTheirReason) {
    struct Case {
        const char* name;
        std::string xml;
        // A part of the expected error text, searched for with find, so the rest of the message
        // may change freely.
        const char* reason;
    };
    // The oversized case is well-formed XML: maxBytes spaces plus 13 characters of tags, which
    // puts it just past the limit.
    const Case cases[] = {
        {"cut off", fixture("vast-broken.xml"), "not XML"},
        {"empty", "", "not XML"},
        {"html", "<html><body>Error</body></html>", "no VAST element"},
        {"duration not a time", linearAd("", "ten seconds"), "Duration"},
        {"minutes out of range", linearAd("", "00:75:00"), "Duration"},
        {"bad skip offset", linearAd(" skipoffset=\"soon\"", "00:00:10"), "skipoffset"},
        {"skip percent over 100", linearAd(" skipoffset=\"150%\"", "00:00:10"), "skipoffset"},
        {"too large", "<VAST>" + std::string(VASTReader::maxBytes, ' ') + "</VAST>", "too large"},
    };
    for (const Case& c : cases) {
        auto result = VASTReader::read(c.xml);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
    }
}

// Expanded in full, b would be ten times the ten letters of a, 100 characters. A title under 10
// characters rules out even one expansion of a. Refusing the document is accepted too, so the
// title is checked only when the read succeeds.
TEST(VASTReader, DeclaredEntitiesAreNotExpanded) {
    const std::string bomb =
        "<?xml version=\"1.0\"?><!DOCTYPE VAST [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
        "<VAST version=\"3.0\"><Ad id=\"x\"><InLine><AdTitle>&b;</AdTitle><Creatives><Creative>"
        "<Linear><Duration>00:00:01</Duration></Linear></Creative></Creatives></InLine></Ad></VAST>";
    auto result = VASTReader::read(bomb);
    if (result.ok()) {
        ASSERT_EQ(result.document->ads.size(), 1u);
        EXPECT_LT(result.document->ads[0].title.size(), 10u);
    }
}

TEST(VASTReader, ReadsTimes) {
    // 01:02:03 is 3600 + 120 + 3 = 3723 seconds, and a fraction is read as a decimal, so .5 is
    // half a second. One-digit hours, minute 60, a bare trailing dot and five fraction digits give
    // no value. The expected fractions are exact in binary, which lets EXPECT_EQ compare doubles.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"00:00:30", 30.0},          {"01:02:03", 3723.0},
        {"00:00:01.250", 1.25},      {"00:00:01.5", 1.5},
        {"0:00:30", std::nullopt},   {"00:60:00", std::nullopt},
        {"00:00:30.", std::nullopt}, {"00:00:30.12345", std::nullopt},
        {"aa:bb:cc", std::nullopt},  {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(VASTReader::parseTime(text), expected) << text;
    }
}

} // namespace
