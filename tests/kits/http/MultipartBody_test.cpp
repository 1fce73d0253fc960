/*
 * Turns lists of form parts into multipart bodies and back, and checks that what comes out equals
 * what went in. encodeMultipart gives a body and a contentType that names its boundary;
 * decodeMultipart needs both, and yields an empty result when they do not fit. The last test gets
 * the same pair from buildRequest, with the boundary read from the request's headers.
 */
#include "kits/http/MultipartBody.hpp"
#include "kits/http/RequestBuilder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kits::http;

namespace {

TEST(MultipartBodyTest, PartsComeBackAsTheyWentWhateverTheirBytes) {
    struct Case {
        std::string name;
        std::vector<MultipartFormData> parts;
    };
    const std::vector<Case> cases{
        {"one file part", {{"\xff\xd8\xff\xe0jpeg", "photo", "photo-profile.jpg", "*.*"}}},
        {"bytes that look like a boundary line",
         {{"a\r\n--orvo.boundary.0\r\n--\0z", "photo", "p.jpg", "*.*"}}},
        {"empty data", {{"", "photo", "photo-profile.jpg", "*.*"}}},
        {"a field without file name or type, then a file",
         {{"hello", "title", "", ""}, {"bytes", "photo", "a.png", "image/png"}}},
    };
    for (const auto& c : cases) {
        const auto encoded = encodeMultipart(c.parts);
        // rfind with position 0 can match only at the start, so this asks whether the type begins
        // with that text.
        ASSERT_EQ(encoded.contentType.rfind("multipart/form-data; boundary=", 0), 0u) << c.name;
        const auto decoded = decodeMultipart(encoded.body, encoded.contentType);
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_EQ(*decoded, c.parts) << c.name;
    }
}

TEST(MultipartBodyTest, QuotesAndLineBreaksCannotEndADispositionEarly) {
    const auto encoded =
        encodeMultipart({{"x", "photo\"; name=\"evil", "a\r\nContent-Type: text/html", "*.*"}});
    // A line break kept in the file name would end its header line and let the rest pass as a
    // second Content-Type. The part's own type is checked below for the same reason.
    EXPECT_EQ(encoded.body.find("\r\nContent-Type: text/html"), std::string::npos);
    const auto decoded = decodeMultipart(encoded.body, encoded.contentType);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 1u);
    EXPECT_EQ(decoded->front().name, "photo; name=evil");
    EXPECT_EQ(decoded->front().mimeType, "*.*");
}

TEST(MultipartBodyTest, MalformedBodiesDoNotDecode) {
    const auto good = encodeMultipart({{"data", "photo", "p.jpg", "*.*"}});
    // In turn: another media type, no boundary parameter, a closing delimiter cut short by ten
    // bytes, and a body with no boundary line.
    const std::vector<std::pair<std::string, std::string>> cases{
        {good.body, "application/json"},
        {good.body, "multipart/form-data"},
        {good.body.substr(0, good.body.size() - 10), good.contentType},
        {"garbage", good.contentType},
    };
    for (const auto& [body, type] : cases) {
        EXPECT_FALSE(decodeMultipart(body, type)) << type << " / " << body.size();
    }
}

TEST(MultipartBodyTest, ARequestCarriesTheBodyWithItsBoundary) {
    Target target{"https://api.orvo.example/api/v1", "/user/photo", Method::POST,
                  MultipartTask{{{"bytes", "photo", "photo-profile.jpg", "*.*"}}}, std::nullopt};
    auto built = buildRequest(target, 30);
    // buildRequest returns a variant; get_if gives null if it holds something other than a
    // Request.
    const auto* request = std::get_if<Request>(&built);
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(request->hasBody);
    std::string type;
    for (const auto& [name, value] : request->headers) {
        if (name == "Content-Type") {
            type = value;
        }
    }
    const auto parts = decodeMultipart(request->body, type);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->front().data, "bytes");
}

} // namespace
