/*
 * Decodes JSON text into plain structs and checks both the values of a good answer and the exact
 * path and message of a bad one. The records declare a jsonKeys tuple that ties JSON names to
 * members, and they nest, so decoding an Answer passes through Page to reach an Item. The tests
 * look at ok() first, then read either the value or the error. The last test starts one step
 * later, from a tree that is already parsed.
 */
#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Status {
    // The initialiser does not make the key optional: a text without "message_server" fails,
    // because only an optional member or a key marked orDefault() may be absent.
    std::int64_t code = 0;
    std::string messageClient;
    std::string messageServer;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("code", &Status::code), kits::json::key("message_client", &Status::messageClient),
        kits::json::key("message_server", &Status::messageServer));
};

struct Item {
    std::int64_t id = 0;
    std::string title;
    // The key may be left out, which leaves nullopt, but a value that is present must still be a
    // string: false gives "expected string, got boolean".
    std::optional<std::string> imageUrl;
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &Item::id), kits::json::key("title", &Item::title),
                        kits::json::key("image_url", &Item::imageUrl));
};

struct Page {
    std::vector<Item> items;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("items", &Page::items));
};

struct Answer {
    Page data;
    Status status;
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &Answer::data), kits::json::key("status", &Answer::status));
};

TEST(DecodeRecords, ReadsNestedRecordsInAnyKeyOrderAndIgnoresUnknownKeys) {
    auto result = kits::json::decode<Answer>(R"({
        "extra": {"ignored": true},
        "status": {"message_server": "ok", "code": 0, "message_client": ""},
        "data": {"items": [
            {"id": 1, "title": "First", "image_url": "a.jpg"},
            {"title": "Second", "id": 2.0, "unknown": [1, 2]}
        ]}})");
    // ASSERT ends the test here, so a failed decode never reaches the reads of value() below.
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const Answer& answer = result.value();
    EXPECT_EQ(answer.status.code, 0);
    EXPECT_EQ(answer.status.messageServer, "ok");
    ASSERT_EQ(answer.data.items.size(), 2u);
    EXPECT_EQ(answer.data.items[0].imageUrl, "a.jpg");
    // The text spells this id 2.0. A number without a fraction is accepted for an integer member,
    // while 2.5 is an error, as TopLevelArraysOfRecords shows.
    EXPECT_EQ(answer.data.items[1].id, 2);
    EXPECT_EQ(answer.data.items[1].title, "Second");
    EXPECT_EQ(answer.data.items[1].imageUrl, std::nullopt);
}

TEST(DecodeRecords, FindsEachKeyWhateverSurroundsIt) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Each row must yield id 7, title "T" and image_url "i", because one set of expectations
    // serves the whole table. The look-alikes differ from a real key in one respect, such as case
    // ("iD"), last letter ("ix") or length ("title_"), and they come first with other values, so a
    // loose match would be noticed.
    const std::vector<Case> cases{
        {"declared order", R"({"id": 7, "title": "T", "image_url": "i"})"},
        {"an unlisted key before each", R"({"__typename": "Item", "id": 7, "__x": 1, "title": "T", "__y": 2,
            "image_url": "i"})"},
        {"more unlisted keys between than are looked ahead",
         R"({"id": 7, "a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "title": "T", "image_url": "i"})"},
        {"reversed", R"({"image_url": "i", "title": "T", "id": 7})"},
        {"look-alike keys first", R"({"ix": 1, "iD": 2, "titlE": "x", "title_": "y", "image_urL": "z",
            "id": 7, "title": "T", "image_url": "i"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = kits::json::decode<Item>(c.text);
        ASSERT_TRUE(result.ok()) << result.error().describe();
        EXPECT_EQ(result.value().id, 7);
        EXPECT_EQ(result.value().title, "T");
        EXPECT_EQ(result.value().imageUrl, "i");
    }
    // A key that is only a look-alike is missing.
    auto missing = kits::json::decode<Item>(R"({"iD": 7, "title": "T"})");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().path, "id");
}

TEST(DecodeRecords, AFailureAnywhereFailsTheWholeAnswerAndNamesItsPath) {
    // Valid pieces to splice into the rows, so that a row fails only for the fault it is meant to
    // show.
    const std::string status = R"("status":{"code":0,"message_client":"","message_server":""})";
    const std::string good = R"({"id":1,"title":"t"})";
    struct Bad {
        std::string json;
        const char* path;
        const char* message;
    };
    // A path runs from the root to the failing value, with dots between keys and zero-based
    // indexes in brackets. In the first row three good items take indexes 0 to 2, so the number
    // given as a title is at data.items[3].title. A missing key is named itself, not just the
    // record that lacks it, and a fault in the root has an empty path.
    const Bad table[] = {
        {R"({"data":{"items":[)" + good + "," + good + "," + good + R"(,{"id":4,"title":5}]},)" + status +
             "}",
         "data.items[3].title", "expected string, got number"},
        {R"({"data":{"items":[{"id":1}]},)" + status + "}", "data.items[0].title", "required key is missing"},
        {R"({"data":{"items":[null]},)" + status + "}", "data.items[0]", "expected object, got null"},
        {R"({"data":{"items":[{"id":1,"title":"t","image_url":false}]},)" + status + "}",
         "data.items[0].image_url", "expected string, got boolean"},
        {R"({"data":{"items":[]},"status":{"code":"0","message_client":"","message_server":""}})",
         "status.code", "expected integer, got string"},
        {R"({"data":{"items":[]},"status":{"code":0,"message_client":""}})", "status.message_server",
         "required key is missing"},
        {R"({"data":null,)" + status + "}", "data", "expected object, got null"},
        {R"({)" + status + "}", "data", "required key is missing"},
        {R"([])", "", "expected object, got array"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.json);
        auto result = kits::json::decode<Answer>(c.json);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().path, c.path);
        EXPECT_EQ(result.error().message, c.message);
    }
}

TEST(DecodeRecords, DescribeGivesTheDiagnosticLine) {
    EXPECT_EQ((kits::json::DecodeError{"data.items[3].title", "expected string, got number"}).describe(),
              "data.items[3].title: expected string, got number");
    // With an empty path the ": " separator is dropped too, leaving the message alone.
    EXPECT_EQ((kits::json::DecodeError{"", "expected object, got array"}).describe(),
              "expected object, got array");
}

TEST(DecodeRecords, TopLevelArraysOfRecords) {
    auto good = kits::json::decode<std::vector<Item>>(R"([{"id":1,"title":"a"},{"id":2,"title":"b"}])");
    ASSERT_TRUE(good.ok()) << good.error().describe();
    ASSERT_EQ(good->size(), 2u);
    EXPECT_EQ((*good)[1].title, "b");

    auto bad = kits::json::decode<std::vector<Item>>(R"([{"id":1,"title":"a"},{"id":2.5,"title":"b"}])");
    ASSERT_FALSE(bad.ok());
    // The path starts with the index, without a leading dot. The message quotes 2.5 itself, since
    // "got number" would not explain why a number was refused.
    EXPECT_EQ(bad.error().describe(), "[1].id: expected integer, got 2.5");
}

TEST(DecodeRecords, DecodeValueWorksOnAnAlreadyParsedTree) {
    // Boost.JSON builds an object from this list because each element is a pair that starts with a
    // string; otherwise it would build an array.
    boost::json::value tree = {{"code", 13}, {"message_client", "signed out"}, {"message_server", "expired"}};
    auto result = kits::json::decodeValue<Status>(tree);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->code, 13);
    EXPECT_EQ(result->messageClient, "signed out");
}

} // namespace
