/*
 * Checks which JSON answers decode into the genre, search and photo models, and what a decoded
 * model encodes back to. The table tests start from an item that passes, then cut a key out or
 * append one, so a failing row points at that key. All decoding goes through the shared
 * ResponseParser, which gives an empty optional for an answer that does not fit. Whole answers
 * read from the demo service's fixture files run beside the built ones.
 */
#include "Classes/UI/Exclusive/Photo/Model/PhotoModel.hpp"
#include "Classes/UI/Explore/Model/ExploreSearchResultModel.hpp"
#include "Classes/UI/Explore/Model/GenreCategoryModel.hpp"
#include "Core/Network/ResponseParser.hpp"
#include "kits/json/Json.hpp"

#include "TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace orvo {
namespace {

const std::string kStatus = R"("status":{"code":0,"message_client":"","message_server":""})";
// image_path stands in the middle, with a comma before it, so a test can cut it out together with
// that comma and still have valid JSON.
const std::string kMeta =
    R"("meta":{"pagination":{"per_page":10,"current_page":1,"total":1,"total_page":1},"image_path":"https://i.example/","video_path":"v"})";
const std::string kGenreItem = R"("id":1,"title":"A","icon_image":"/i.jpg","portrait_image":"/p.jpg")";
const std::string kHit =
    R"("type":"program","id":3,"program_id":4,"program_title":"P","icon_image":"/i.jpg","release_date":1,"season":1,"episode":2,"summary":"S","total_image":0)";

// The item is passed as bare members, without braces, so a test can append more keys to it. An
// empty meta drops the whole key and its comma.
std::string answer(const std::string& item, const std::string& meta = kMeta) {
    return "{\"data\":[{" + item + "}]" + (meta.empty() ? "" : "," + meta) + "," + kStatus + "}";
}

// Cuts the first match only, and returns the text unchanged when there is none. The part must
// bring one neighbouring comma along, as in `,"season":1`, or the rest is no longer JSON.
std::string without(std::string text, const std::string& part) {
    const auto at = text.find(part);
    return at == std::string::npos ? text : text.erase(at, part.size());
}

// A file that cannot be opened gives an empty string, not an error.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/demo-service/fixtures/bodies/explore/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An optional key may be missing, but once present it must have the right type: a program_id of
// "7" in quotes refuses the whole answer.
TEST(ExploreRecordsTest, GenreAnswersDecodeByTheirRequiredKeys) {
    const struct {
        const char* name;
        std::string body;
        bool decodes;
    } cases[] = {
        {"a whole item", answer(kGenreItem), true},
        {"no portrait_image", answer(without(kGenreItem, R"(,"portrait_image":"/p.jpg")")), false},
        {"optional fields of the wrong type", answer(kGenreItem + R"(,"program_id":"7")"), false},
        {"null data", "{\"data\":null," + kMeta + "," + kStatus + "}", true},
        {"no meta", answer(kGenreItem, ""), true},
        {"meta without image_path",
         answer(kGenreItem, without(kMeta, R"(,"image_path":"https://i.example/")")), false},
        {"no status", R"({"data":[]})", false},
        {"the full fixture", fixture("genre-program-full.json"), true},
        {"the cut-off fixture", fixture("bad.json"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResponseParser::shared().decode<GenreCategoryModel>(c.body).has_value(), c.decodes);
    }
    const auto model = ResponseParser::shared().decode<GenreCategoryModel>(answer(kGenreItem));
    ASSERT_TRUE(model && model->data);
    EXPECT_FALSE(model->data->front().image.has_value());
    // An empty array must give a present list of size 0, since the result is dereferenced twice
    // without a check.
    EXPECT_EQ(
        ResponseParser::shared().decode<GenreCategoryModel>("{\"data\":[]," + kStatus + "}")->data->size(),
        0u);
}

TEST(ExploreRecordsTest, SearchAnswersDecodeByTheirRequiredKeys) {
    const struct {
        const char* name;
        std::string body;
        bool decodes;
    } cases[] = {
        {"a hit with only the required keys", answer(kHit), true},
        {"no season", answer(without(kHit, R"(,"season":1)")), false},
        {"no episode", answer(without(kHit, R"(,"episode":2)")), false},
        {"no summary", answer(without(kHit, R"(,"summary":"S")")), false},
        {"sub images", answer(kHit + R"(,"sub_image":["/a.jpg","/b.jpg"],"label":"NEW")"), true},
        {"sub images of the wrong type", answer(kHit + R"(,"sub_image":"/a.jpg")"), false},
        {"the photo fixture", fixture("search-photo-full.json"), true},
        {"the programme fixture", fixture("search-program-full.json"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResponseParser::shared().decode<ExploreSearchResultModel>(c.body).has_value(), c.decodes);
    }
}

TEST(ExploreRecordsTest, RecordsEncodeOnlyWhatIsPresent) {
    const auto model = ResponseParser::shared().decode<ExploreSearchResultModel>(answer(kHit));
    ASSERT_TRUE(model);
    const std::string encoded = kits::json::encode(*model);
    // The quotes are part of the search text: a bare title would also match program_title, which
    // this hit does carry.
    EXPECT_EQ(encoded.find("\"title\""), std::string::npos);
    EXPECT_EQ(encoded.find("sub_image"), std::string::npos);
    // Decoding the encoded text must give an equal model, so leaving out the absent keys loses
    // nothing.
    EXPECT_EQ(ResponseParser::shared().decode<ExploreSearchResultModel>(encoded), model);
}

TEST(ExploreRecordsTest, PhotoCardsDecodeWithEveryFieldOptional) {
    const std::string meta = R"("meta":{"image_path":"https://i.example/"})";
    const auto model =
        ResponseParser::shared().decode<PhotoModel>(R"({"data":[{"id":1}],)" + meta + "," + kStatus + "}");
    ASSERT_TRUE(model && model->data);
    // The answer has no such key, so 0 is the default; the encoding at the end shows that it is
    // not written out.
    EXPECT_EQ(model->data->front().maxHeight, 0);
    EXPECT_FALSE(model->data->front().photos.has_value());
    // One wrong type deep inside, a photo's id as a string, refuses the whole answer.
    EXPECT_FALSE(ResponseParser::shared().decode<PhotoModel>(R"({"data":[{"photos":[{"id":"1"}]}],)" + meta +
                                                             "," + kStatus + "}"));
    EXPECT_FALSE(ResponseParser::shared().decode<PhotoModel>("{" + kStatus + "}"));
    EXPECT_EQ(kits::json::encode(model->data->front()), R"({"id":1})");
}

} // namespace
} // namespace orvo
