/*
 * Runs the lineup interactor for three families, portrait, square mini and short video, against
 * scripted GraphQL answers, and checks what reaches its output. Small builders nest into a
 * response: a detail such as program() goes into entry(), entries go into block(), and a block
 * becomes the body that is scripted for one exact request. A fetch is followed by a drain, after
 * which a recorder holds the page or the failure as one line of text and the items themselves for
 * closer checks. Repeating a request within a test needs answerNext(), since the client keeps a
 * cache.
 */
#include "Classes/UI/Home/Lineup/LineupSectionInteractor.hpp"
#include "Classes/UI/Home/Lineup/PortraitFamily.hpp"
#include "Classes/UI/Home/Lineup/SquareFamilies.hpp"
#include "Classes/UI/Home/Lineup/ZAPVideoFamily.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "GraphQL/GraphQLNetwork.hpp"
#include "GraphQL/Operations/TypePortraitQuery.hpp"
#include "GraphQL/Operations/TypePortraitZapQuery.hpp"
#include "GraphQL/Operations/TypeSquareMiniQuery.hpp"

#include "LineupRequest.hpp"
#include "support/ScriptedAppFixture.hpp"

#include "platform/foundation/Bundle.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

namespace json = boost::json;
using orvo::testing::lineupRequest;
using support::ScriptedAnswer;
using support::ScriptedRequest;

ScriptedAnswer lineupAnswer(const json::value& body) {
    return ScriptedAnswer::jsonText(json::serialize(body));
}

// What the interactor handed back: the page or the failure text.
class Recorder : public LineupInteractorOutputProtocol<PortraitTypeData> {
public:
    // Writes the items as one line in the order received, so a comparison of text also checks
    // their order. An item with an empty title appears by its id, for example "#9".
    void lineupPageLoaded(std::vector<PortraitTypeData> items,
                          std::optional<graphql::MetaData> meta) override {
        std::string seen = "page";
        for (const auto& item : items) {
            seen += " " + (item.title.empty() ? "#" + std::to_string(item.id) : item.title);
        }
        seen += " total " + std::to_string(totalPageOf(meta));
        answers.push_back(seen);
        // Has to stay after the loop, which still reads the items that are moved away here.
        last = std::move(items);
    }
    void lineupPageFailed(const std::string& message) override { answers.push_back("failed: " + message); }
    std::vector<std::string> answers;
    std::vector<PortraitTypeData> last;
};

// Boost.JSON turns a braced list into an object when each element is a pair starting with a
// string. That is why the nested braces here become objects, while lists of entries are spelled
// out as json::array.
json::object program(std::int64_t id, const std::string& title) {
    return {{"__typename", "ContentTypeProgram"},
            {"detail",
             {{"__typename", "Program"},
              {"data",
               {{"__typename", "ProgramData"},
                {"id", id},
                {"title", title},
                {"type", "program"},
                {"permalink", "https://www.orvo.example/programs/" + std::to_string(id)},
                {"portrait_image", "p.jpg"},
                {"label", "New"},
                {"premium", false},
                {"expired_in", nullptr}}}}}};
}

// `kind` is used for three type names and the title: "Clip" with id 3 gives ContentTypeClip, Clip,
// ClipData and the title "Clip 3". It must therefore be spelled as in the type names.
json::object video(const std::string& kind, std::int64_t id) {
    return {{"__typename", "ContentType" + kind},
            {"detail",
             {{"__typename", kind},
              {"data",
               {{"__typename", kind + "Data"}, {"id", id}, {"title", kind + " " + std::to_string(id)}}}}}};
}

// Carries both a permalink and an external link with different addresses, so a test can tell which
// of the two was chosen for the given `type`.
json::object special(std::int64_t id, const std::string& type) {
    return {{"__typename", "ContentTypeSpecial"},
            {"detail",
             {{"__typename", "Special"},
              {"data",
               {{"__typename", "SpecialData"},
                {"id", id},
                {"title", "Special " + std::to_string(id)},
                {"type", type},
                {"permalink", "https://www.orvo.example/special/" + std::to_string(id)},
                {"external_link", "https://www.orvo.example/quiz?q="},
                {"mandatory_login", true}}}}}};
}

// The outer ids are 1 and 2 for every entry built here, so entries differ only in their detail.
json::value entry(json::object detail) {
    return json::object{{"__typename", "LineupContentData"},
                        {"id", 1},
                        {"content_id", 2},
                        {"content_type_detail", std::move(detail)}};
}

// Serves for the lineup's own contents and for the continue watching list, which share this shape.
// `data` may be null, and `code` is the status inside the body, independent of the HTTP status.
json::object block(json::value data, int code, const std::string& message, int totalPage) {
    return {
        {"__typename", "LineupContents"},
        {"data", std::move(data)},
        {"meta",
         {{"__typename", "Meta"}, {"pagination", {{"__typename", "Pagination"}, {"total_page", totalPage}}}}},
        {"status",
         {{"__typename", "Status"}, {"code", code}, {"message_client", message}, {"message_server", ""}}}};
}

// The continue watching block is always present with status 0. By default its list is empty, which
// lets the lineup's own items through.
json::value portraitBody(json::value contents, json::value watching = json::array{}) {
    return {{"data",
             {{"lineup_contents", std::move(contents)},
              {"lineup_continue_watching", block(std::move(watching), 0, "", 1)}}}};
}

class LineupSectionInteractorTest : public support::ScriptedAppFixture {
protected:
    void SetUp() override {
        // GoogleTest calls only the overriding SetUp(), so without this line the base fixture
        // would not be set up. It comes first so that the interactor is created in a prepared app.
        ScriptedAppFixture::SetUp();
        interactor = std::make_shared<LineupSectionInteractor<PortraitFamily>>();
        interactor->output = recorder;
    }

    // Waits for the pending work and returns the newest record, or "<no answer>" if the fetch
    // added none, so an earlier answer is never taken for a new one.
    std::string fetch(std::int64_t lineupId, std::int64_t page, const std::string& cluster = "Popular") {
        const auto before = recorder->answers.size();
        interactor->fetchLineupPage(lineupId, page, cluster);
        EXPECT_TRUE(drain());
        return recorder->answers.size() > before ? recorder->answers.back() : "<no answer>";
    }
    // A fresh answer for the next fetch: no script and no cached result of an earlier case.
    void answerNext(ScriptedRequest request, ScriptedAnswer scripted) {
        service().clear();
        // The looping tests ask for the same lineup and page in each case. A cached result could
        // otherwise answer in place of the newly scripted one.
        GraphQLNetwork::shared().client().clearCache();
        service().script(std::move(request), std::move(scripted));
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<LineupSectionInteractor<PortraitFamily>> interactor;
};

// The three answers are scripted before the first fetch and are tied to their requests. "Page 2"
// can thus only come back if lineup 78 and page 2 were really asked for. Lineup 0 must be sent as
// it is, not treated as missing.
TEST_F(LineupSectionInteractorTest, EachPageAsksForItsLineupAndPageWithTheStoredToken) {
    Defaults::set(DefaultsKeys::token, "tok-1");
    const std::pair<std::int64_t, std::int64_t> expected[] = {{78, 1}, {78, 2}, {0, 3}};
    for (const auto& [lineup, page] : expected) {
        json::array data{entry(program(page * 10, "Page " + std::to_string(page)))};
        service().script(lineupRequest<graphql::TypePortraitQuery>(lineup, page),
                         lineupAnswer(portraitBody(block(data, 0, "", 3))));
    }
    EXPECT_EQ(fetch(78, 1), "page Page 1 total 3");
    EXPECT_EQ(fetch(78, 2), "page Page 2 total 3");
    EXPECT_EQ(fetch(0, 3), "page Page 3 total 3");
    const auto& requests = service().requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) {
        // For this query the page size stands in the document text; the variables hold just the
        // page and the lineup id.
        EXPECT_NE(request.body.find("page_size: 5"), std::string::npos);
        EXPECT_EQ(support::headerOf(request, "x_api_token"), "tok-1");
    }
    ASSERT_EQ(recorder->last.size(), 1u);
    // The cluster name is not part of the response. It is the one passed to fetch(), copied onto
    // the item.
    EXPECT_EQ(recorder->last[0].clusterName, "Popular");
}

TEST_F(LineupSectionInteractorTest, AnswersMapToPagesOrFailureTexts) {
    json::object unknown{{"__typename", "ContentTypeHologram"}, {"detail", nullptr}};
    // Starts as a complete programme and then loses its data, so the detail has a known type but
    // nothing to show.
    json::object empty = program(5, "x");
    empty["detail"].as_object()["data"] = nullptr;
    // The leading null has to be skipped here as well, leaving "Resume" as the single item.
    const json::value watching = json::array{nullptr, json::object{{"__typename", "ContinueWatchingData"},
                                                                   {"id", 9},
                                                                   {"title", "Resume"},
                                                                   {"type", "episode"},
                                                                   {"premium", true},
                                                                   {"expired_in", "2 days"}}};
    struct Case {
        const char* name;
        json::value response;
        std::string expected;
    };
    // In the first case five entries go in and two come out, in their order: the null, the unknown
    // kind and the detail without data are dropped. The "total 2" after them is the page total
    // from the meta block, not a count of the items. A null list with status 0 counts as success,
    // whereas a null lineup block is a failure with a text of the client's own.
    const Case cases[] = {
        {"null entries, an unknown kind and a detail without data are skipped",
         portraitBody(block(json::array{nullptr, entry(program(1, "A")), entry(unknown), entry(empty),
                                        entry(program(2, "B"))},
                            0, "", 2)),
         "page A B total 2"},
        {"continue watching wins over the lineup's own items",
         portraitBody(block(json::array{entry(program(1, "A"))}, 0, "", 1), watching), "page Resume total 1"},
        {"a status other than 0 fails with message_client",
         portraitBody(block(json::array{}, 4, "Lineup is not available", 1)),
         "failed: Lineup is not available"},
        {"status 0 without a list is an empty page", portraitBody(block(nullptr, 0, "", 1)), "page total 1"},
        {"no lineup block at all", json::value{{"data", {{"lineup_contents", nullptr}}}},
         "failed: Internal Error"},
    };
    // Inside the loop `entry` is the current case and hides the builder of the same name, which
    // was needed only while the cases were built.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        answerNext(lineupRequest<graphql::TypePortraitQuery>(78, 1), lineupAnswer(entry.response));
        EXPECT_EQ(fetch(78, 1), entry.expected);
    }
}

// Covers the link chosen for promoted items, a 503 answer, and an output that is gone before its
// answer arrives.
TEST_F(LineupSectionInteractorTest, PromotedItemsAndTransportFailures) {
    service().script(lineupRequest<graphql::TypePortraitQuery>(78, 1),
                     lineupAnswer(portraitBody(block(
                         json::array{entry(special(3, "special")), entry(special(4, "promo"))}, 0, "", 1))));
    fetch(78, 1);
    ASSERT_EQ(recorder->last.size(), 2u);
    EXPECT_EQ(recorder->last[0].permalink, "https://www.orvo.example/quiz?q=") << "special leads to its link";
    EXPECT_TRUE(recorder->last[0].mandatoryLogin);
    // Any link could have been taken, as special() fills both; for the type "promo" the permalink
    // is expected to stay.
    EXPECT_EQ(recorder->last[1].permalink, "https://www.orvo.example/special/4");

    answerNext(lineupRequest<graphql::TypePortraitQuery>(78, 1), ScriptedAnswer::text("down", 503));
    // Must follow answerNext(), which clears the scripts set before it.
    service().script(lineupRequest<graphql::TypePortraitQuery>(78, 2), ScriptedAnswer::text("down", 503));
    // rfind() with position 0 tests for a prefix. The wording after "failed: " is left open.
    EXPECT_EQ(fetch(78, 1).rfind("failed: ", 0), 0u);

    // Called directly, because fetch() would read the recorder that the next line releases. The
    // answer then arrives with nobody to take it, and draining must still finish.
    interactor->fetchLineupPage(78, 2, "");
    recorder.reset();
    EXPECT_TRUE(drain());
    // answerNext() emptied the request log as well, so the two are the failed page 1 and this page
    // 2; the first fetch of the test is no longer counted.
    EXPECT_EQ(service().requests().size(), 2u);
}

TEST_F(LineupSectionInteractorTest, SquarePagesComeGroupedByKind) {
    // This family delivers the same item type as the portrait one, so the fixture's recorder can
    // serve as its output.
    auto square = std::make_shared<LineupSectionInteractor<SquareMiniFamily>>();
    square->output = recorder;
    json::object catchUp{
        {"__typename", "ContentTypeCatchUp"},
        {"detail", {{"__typename", "CatchUp"}, {"data", {{"__typename", "CatchUpData"}, {"id", 9}}}}}};
    service().script(
        lineupRequest<graphql::TypeSquareMiniQuery>(54, 1),
        lineupAnswer(json::value{
            {"data",
             {{"lineup_contents", block(json::array{entry(video("Extra", 1)), entry(video("Program", 2)),
                                                    entry(catchUp), nullptr, entry(video("Clip", 3)),
                                                    entry(video("Episode", 4)), entry(video("Program", 5))},
                                        0, "", 1)},
              {"lineup_continue_watching", block(json::array{}, 0, "", 1)}}}}));
    square->fetchLineupPage(54, 1, "Minis");
    ASSERT_TRUE(drain());
    ASSERT_FALSE(recorder->answers.empty());
    // The response order is Extra 1, Program 2, a catch-up, null, Clip 3, Episode 4, Program 5.
    // Programmes come out first, then episodes, clips and extras, and within a kind the response
    // order holds, so 2 stays before 5. The catch-up entry and the null are left out.
    EXPECT_EQ(recorder->answers.back(), "page Program 2 Program 5 Episode 4 Clip 3 Extra 1 total 1");
    EXPECT_EQ(service().requests().size(), 1u);
    EXPECT_EQ(recorder->last[0].clusterName, "Minis");

    const auto tapped = SquareMiniFamily::tapEntity(recorder->last[0], "Minis");
    EXPECT_EQ(tapped.contentId, 2);
    // The item does have a title, "Program 2", but the tap entity is expected to leave it empty.
    EXPECT_EQ(tapped.contentTitle, "");
    EXPECT_EQ(tapped.clusterName, "Minis");
    EXPECT_EQ(SquareFamily::tapEntity(recorder->last[0], "Minis").clusterName, "")
        << "the square row hands no cluster";
}

// What the short-video interactor handed back: each video's title and card name.
class VideoRecorder : public LineupInteractorOutputProtocol<graphql::ZapVideoDetailData> {
public:
    // The meta is ignored here, so the expected texts of this recorder end without a total. A
    // video without a title is written as "-", and the contestant's name follows the slash.
    void lineupPageLoaded(std::vector<graphql::ZapVideoDetailData> items,
                          std::optional<graphql::MetaData>) override {
        std::string seen = "page";
        for (const auto& video : items) {
            seen +=
                " " + video.video_title().value_or("-") + "/" + ZAPVideoColCellView::contestantName(video);
        }
        answers.push_back(seen);
        last = std::move(items);
    }
    void lineupPageFailed(const std::string& message) override { answers.push_back("failed: " + message); }
    std::vector<std::string> answers;
    std::vector<graphql::ZapVideoDetailData> last;
};

// `contestant` may be null, which gives a video that has no contestant.
json::object zapVideo(std::int64_t id, json::value contestant) {
    return {{"__typename", "ContentTypeZAPVideo"},
            {"detail",
             {{"__typename", "ZapVideoDetail"},
              {"data",
               {{"__typename", "ZapVideoDetailData"},
                {"id", id},
                {"video_title", "Clip " + std::to_string(id)},
                {"views", 12},
                {"permalink", "https://zap.orvo.example/video/" + std::to_string(id)},
                {"contestant", std::move(contestant)}}}}}};
}

TEST_F(LineupSectionInteractorTest, ShortVideoPagesKeepTheVideosAndNameTheirContestant) {
    auto videos = std::make_shared<LineupSectionInteractor<ZAPVideoFamily>>();
    auto seen = std::make_shared<VideoRecorder>();
    videos->output = seen;
    // The arguments are in the order in which they are tried as a name. The phone number is always
    // filled in, so it would show up in the text if it were ever used as one.
    const auto person = [](json::value display, json::value nick, json::value mail) {
        return json::value{{"__typename", "ZapVideoDetailContestant"},
                           {"display_name", std::move(display)},
                           {"nick_name", std::move(nick)},
                           {"email", std::move(mail)},
                           {"phone_number", "+1"}};
    };
    // An entry of another kind with no detail at all; the page must leave it out.
    json::object competition{{"__typename", "ContentTypeZAPCompetition"}};
    struct Case {
        const char* name;
        json::value contents;
        std::string expected;
    };
    // Null and empty names are both passed over: ("", "budi", "b@x") gives "budi", and (null, "",
    // "c@x") falls through to the mail address. Without a contestant the name is empty, which
    // leaves "Clip 4/" with nothing after the slash.
    const Case cases[] = {
        {"videos only, contestants named by their first non-empty name",
         block(json::array{entry(zapVideo(1, person("Dina", "dina", nullptr))), entry(competition), nullptr,
                           entry(zapVideo(2, person("", "budi", "b@x"))),
                           entry(zapVideo(3, person(nullptr, "", "c@x"))), entry(zapVideo(4, nullptr))},
               0, "", 2),
         "page Clip 1/Dina Clip 2/budi Clip 3/c@x Clip 4/"},
        {"status 0 without a list is an empty page", block(nullptr, 0, "", 1), "page"},
        {"another status fails with its text", block(json::array{}, 3, "Videos are resting", 1),
         "failed: Videos are resting"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        answerNext(lineupRequest<graphql::TypePortraitZapQuery>(41, 1),
                   lineupAnswer(json::value{{"data", {{"lineup_contents", entry.contents}}}}));
        const auto before = seen->answers.size();
        videos->fetchLineupPage(41, 1, "ZAP Videos");
        ASSERT_TRUE(drain());
        // Stops the test if the case brought no answer, since back() would then return the
        // previous case's text or read an empty list.
        ASSERT_GT(seen->answers.size(), before);
        EXPECT_EQ(seen->answers.back(), entry.expected);
    }
    // The last case above ended in a failure, which delivers no items, so a fresh page with one
    // video is loaded for the tap checks.
    answerNext(
        lineupRequest<graphql::TypePortraitZapQuery>(41, 1),
        lineupAnswer(json::value{
            {"data", {{"lineup_contents", block(json::array{entry(zapVideo(7, nullptr))}, 0, "", 1)}}}}));
    videos->fetchLineupPage(41, 1, "ZAP Videos");
    ASSERT_TRUE(drain());
    ASSERT_EQ(seen->last.size(), 1u);
    const auto tapped = ZAPVideoFamily::tapEntity(seen->last[0], "ZAP Videos");
    EXPECT_EQ(tapped.permalink, "https://zap.orvo.example/video/7");
    EXPECT_EQ(tapped.contentType, "-");
    EXPECT_EQ(tapped.actionType, "");
    // 7 is the id of the video's own detail; the entry around it has content id 2.
    EXPECT_EQ(tapped.contentId, 7);
    EXPECT_EQ(tapped.clusterName, "ZAP Videos");
}

} // namespace
} // namespace orvo
