#include "SampleTypes.hpp"

#include "kits/graphql/AnswerParser.hpp"
#include "kits/graphql/ResponseReader.hpp"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace kits::graphql;
using sample::ShelfData;

// A shelf answer of `count` items, the item at `longAt` labelled with a text of `longLabel` bytes.
std::string shelfAnswer(int count, int longAt, std::size_t longLabel) {
    std::string body = R"({"data":{"shelf":{"__typename":"Shelf","items":[)";
    for (int i = 0; i < count; ++i) {
        const std::string label = i == longAt ? std::string(longLabel, 'x') : "item " + std::to_string(i);
        body += (i == 0 ? "" : ",");
        body += R"({"__typename":"Item","id":)" + std::to_string(i) + R"(,"label":")" + label +
                R"(","live":)" + (i % 2 == 0 ? "true" : "false") +
                R"(,"detail":{"__typename":"Book","title":"T)" + std::to_string(i) + R"(","pages":)" +
                std::to_string(i % 500) + "}}";
    }
    return body + "]}}}";
}

// The answer body is parsed into blocks of memory given back at once; what is read from it must not
// depend on how the tree fell across them: a body whose tree fits the first block, one that takes
// several blocks, and one with a text larger than a block.
TEST(AnswerBodyTest, ReadsTheSameWhateverTheTreesSize) {
    struct Case {
        const char* name;
        int items;
        std::size_t longLabel;
    };
    const std::vector<Case> table{
        {"a small answer", 3, 20},
        {"a tree of several blocks", 10000, 20},
        {"a text larger than a block", 50, std::size_t{5} << 20},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        const std::string body = shelfAnswer(c.items, c.items / 2, c.longLabel);
        const auto outcome = parseAnswerBody(body, ShelfData::selections());
        ASSERT_TRUE(outcome.isSuccess());
        ASSERT_TRUE(outcome.result()->data);
        // The reference: the same body parsed with the general allocator.
        const ReadOutcome reference = readResponseObject(
            boost::json::parse(body).as_object().at("data").as_object(), ShelfData::selections());
        ASSERT_TRUE(reference.map);
        EXPECT_TRUE(*outcome.result()->data == *reference.map);
        const auto items = *ShelfData(*outcome.result()->data).shelf()->items();
        ASSERT_EQ(items.size(), static_cast<std::size_t>(c.items));
        EXPECT_EQ(items[c.items / 2]->label()->size(), c.longLabel);
        EXPECT_EQ(items.back()->detail()->bookData()->pages(), (c.items - 1) % 500);
    }
}

} // namespace
