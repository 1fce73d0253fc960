/*
 * Checks how VMAPReader reads a schedule of ad breaks. Text from fixtures or from the small
 * builders below goes through VMAPReader::read, and the tests look at the order of the breaks,
 * their time offsets, and where their ads come from: a tag address or VAST placed inline. A break
 * that cannot be placed or played is dropped and the read still succeeds, whereas a broken
 * document, inline VAST included, fails the whole read with an error text.
 */
#include "platform/media/VMAPDocument.hpp"

#include "demo_service/DemoService.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using platform::VMAPReader;
using platform::VMAPTimeOffset;

std::string mediaFile(const std::string& name) {
    std::ifstream file(demo_service::DemoService::defaultFixturesDir() / "bodies" / "media" / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Wraps the breaks in a root element that declares the vmap prefix, which the elements made by
// tagBreak rely on.
std::string schedule(const std::string& breaks) {
    return R"(<vmap:VMAP xmlns:vmap="http://www.iab.net/videosuite/vmap" version="1.0">)" + breaks +
           "</vmap:VMAP>";
}

// Builds a break whose ads come from a tag address ending in the break's id. The closing
// parenthesis before a quote ends the raw string and is not part of the XML. Values are inserted
// without escaping, so they must not contain quotes or markup.
std::string tagBreak(const std::string& offset, const std::string& id, const std::string& type = "linear") {
    return R"(<vmap:AdBreak timeOffset=")" + offset + R"(" breakType=")" + type + R"(" breakId=")" + id +
           R"("><vmap:AdSource><vmap:AdTagURI templateType="vast3"><![CDATA[https://ads.example/)" + id +
           "]]></vmap:AdTagURI></vmap:AdSource></vmap:AdBreak>";
}

TEST(VMAPReader, ReadsTheDemoScheduleInPlayOrder) {
    const std::string text = mediaFile("vmap-three-breaks.xml");
    EXPECT_TRUE(VMAPReader::isVMAP(text));
    auto result = VMAPReader::read(text);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.document->version, "1.0");
    const auto& breaks = result.document->breaks;
    ASSERT_EQ(breaks.size(), 3u);
    EXPECT_EQ(breaks[0].breakId, "preroll");
    // The extra parentheses keep the preprocessor from splitting the braces at the comma into two
    // macro arguments. Start and end both carry 0 seconds, so the kind is what tells them apart.
    EXPECT_EQ(breaks[0].timeOffset, (VMAPTimeOffset{VMAPTimeOffset::Kind::start, 0}));
    EXPECT_EQ(breaks[0].adTagURI, "https://ads.orvo.example/ads/vast/one-linear?break=preroll");
    EXPECT_EQ(breaks[1].timeOffset, (VMAPTimeOffset{VMAPTimeOffset::Kind::time, 30}));
    EXPECT_EQ(breaks[1].adTagURI, "https://ads.orvo.example/ads/vast/midroll?break=midroll-1");
    EXPECT_EQ(breaks[2].timeOffset, (VMAPTimeOffset{VMAPTimeOffset::Kind::end, 0}));
    // A plain VAST answer must not be taken for a schedule, since both are XML about ads.
    EXPECT_FALSE(VMAPReader::isVMAP(mediaFile("vast-one-linear.xml")));
}

// Breaks are put in play order; those the player cannot place or play are left out.
TEST(VMAPReader, KeepsOnlyLinearBreaksItCanPlace) {
    // Nine breaks go in, out of order, and four remain. Dropped are the percentage, the #2
    // position, the nonlinear break, the offset that cannot be read, and the break without an ad
    // source.
    auto result = VMAPReader::read(
        schedule(tagBreak("end", "post") + tagBreak("00:10:00", "late") + tagBreak("00:00:00", "zero") +
                 tagBreak("50%", "half") + tagBreak("#2", "second") + tagBreak("00:01:30.5", "early") +
                 tagBreak("start", "overlay", "nonlinear") + tagBreak("soon", "unreadable") +
                 R"(<vmap:AdBreak timeOffset="start" breakType="linear" breakId="empty"/>)"));
    ASSERT_TRUE(result.ok()) << result.error;
    std::vector<std::string> ids;
    for (const auto& adBreak : result.document->breaks) {
        ids.push_back(adBreak.breakId);
    }
    // Play order is 0, 90.5 and 600 seconds, then the end break, although that one came first in
    // the text.
    EXPECT_EQ(ids, (std::vector<std::string>{"zero", "early", "late", "post"}));
    EXPECT_DOUBLE_EQ(result.document->breaks[1].timeOffset.seconds, 90.5);
}

TEST(VMAPReader, ReadsInlineVASTAndRefusesBrokenDocuments) {
    // The elements here have no vmap prefix and the break has no id, and the reader must still
    // accept it.
    const std::string inlineBreak =
        R"(<AdBreak timeOffset="start" breakType="linear"><AdSource><VASTAdData><VAST version="3.0">)"
        R"(<Ad id="i"><InLine><AdTitle>T</AdTitle><Creatives><Creative><Linear><Duration>00:00:04</Duration>)"
        R"(<MediaFiles><MediaFile delivery="progressive" type="video/mp4"><![CDATA[https://m.example/a.mp4]]>)"
        R"(</MediaFile></MediaFiles></Linear></Creative></Creatives></InLine></Ad></VAST></VASTAdData>)"
        R"(</AdSource></AdBreak>)";
    auto result = VMAPReader::read("<VMAP version=\"1.0\">" + inlineBreak + "</VMAP>");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.document->breaks.size(), 1u);
    // Asserted before it is dereferenced, because a break with just a tag address has no inline
    // ads to point to.
    ASSERT_TRUE(result.document->breaks[0].inlineAds);
    ASSERT_EQ(result.document->breaks[0].inlineAds->ads.size(), 1u);
    EXPECT_DOUBLE_EQ(result.document->breaks[0].inlineAds->ads[0].duration, 4);

    // The inline case shows that an ad without a duration is an error for the whole schedule; the
    // break is not quietly left out. The size limit is the one VASTReader uses, exceeded here by a
    // single byte.
    const struct {
        const char* name;
        std::string text;
    } broken[] = {
        {"not XML", "<vmap:VMAP><vmap:AdBreak"},
        {"not VMAP", "<VAST version=\"3.0\"/>"},
        {"inline VAST without a duration",
         "<VMAP><AdBreak timeOffset=\"start\"><AdSource><VASTAdData><VAST><Ad><InLine><Creatives><Creative>"
         "<Linear/></Creative></Creatives></InLine></Ad></VAST></VASTAdData></AdSource></AdBreak></VMAP>"},
        {"too large", std::string(platform::VASTReader::maxBytes + 1, ' ')},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        auto read = VMAPReader::read(c.text);
        EXPECT_FALSE(read.ok());
        // A refusal must say why, but the wording is left open.
        EXPECT_FALSE(read.error.empty());
    }
}

} // namespace
