/*
 * Round-trips a record with shared_ptr members through the JSON codec: text decodes into new
 * pointed-to objects, and encoding writes the objects rather than the pointers. The second test
 * feeds malformed owners and leaves to both decoding entry points, from text and from an already
 * parsed value, and expects both to fail.
 */
#include "kits/json/Json.hpp"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

struct SharedLeaf {
    std::string name;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("name", &SharedLeaf::name));
};

struct SharedTree {
    std::int64_t count = 0;
    // Starts non-null, so decoding a record without "owner" could leave a plausible empty leaf
    // here; the missing-key case below requires a failure instead.
    std::shared_ptr<SharedLeaf> owner = std::make_shared<SharedLeaf>();
    std::vector<std::shared_ptr<SharedLeaf>> leaves;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("count", &SharedTree::count),
                                                     kits::json::key("owner", &SharedTree::owner),
                                                     kits::json::key("leaves", &SharedTree::leaves));
};

TEST(JsonSharedMembers, DecodeNewObjectsAndEncodeWhatTheyPointTo) {
    const auto tree = kits::json::decode<SharedTree>(
        R"({"count":2,"owner":{"name":"o"},"leaves":[{"name":"a"},{"name":"b"}]})");
    ASSERT_TRUE(tree) << tree.error().describe();
    ASSERT_NE(tree->owner, nullptr);
    EXPECT_EQ(tree->owner->name, "o");
    ASSERT_EQ(tree->leaves.size(), 2u);
    // Compares addresses, not names: two array elements must not share one object.
    EXPECT_NE(tree->leaves[0], tree->leaves[1]);
    EXPECT_EQ(tree->leaves[1]->name, "b");
    EXPECT_EQ(kits::json::encode(*tree),
              R"({"count":2,"owner":{"name":"o"},"leaves":[{"name":"a"},{"name":"b"}]})");
}

TEST(JsonSharedMembers, NullOrMissingSharedMembersFailTheRecord) {
    // In order: null member, absent key, null element, wrong type inside the leaf, text in place
    // of the leaf.
    const char* const cases[] = {
        R"({"count":1,"owner":null,"leaves":[]})",
        R"({"count":1,"leaves":[]})",
        R"({"count":1,"owner":{"name":"o"},"leaves":[null]})",
        R"({"count":1,"owner":{"name":7},"leaves":[]})",
        R"({"count":1,"owner":"o","leaves":[]})",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(kits::json::decode<SharedTree>(text)) << text;
        EXPECT_FALSE(kits::json::decodeValue<SharedTree>(boost::json::parse(text))) << text;
    }
}

} // namespace
