/*
 * Checks the GraphQL texts and variables that the app's query types produce, without sending
 * anything. One table lists the operations, and the document tests walk it to check names, lengths
 * and the fragments appended to each text. The variable tests build queries with chosen arguments
 * and compare their variables, written out as JSON text, with the expected string.
 */
#include "AllOperations.hpp"

#include "GraphQL/Fragments/LineupTypeStory.hpp"
#include "GraphQL/Fragments/VideoStatus.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvo::graphql;

// Holds the query through its base class, so that operations of different types fit in one table.
struct OperationCase {
    std::shared_ptr<const kits::graphql::QueryOperation> query;
    const char* name;
    std::size_t textLength;
};

// Builds the query without arguments, so a type listed in the table must be default constructible.
template <class Q> OperationCase operation(const char* name, std::size_t length) {
    return {std::make_shared<Q>(), name, length};
}

// Names and text lengths as the service's operations were written.
const std::vector<OperationCase>& operations() {
    // Built on the first call and then shared by the tests. The lengths count the bytes of the
    // operation text alone, without its fragments, so an edit to a query, even of its spacing,
    // needs a new number here.
    static const std::vector<OperationCase> all{
        operation<HomePageBannersQuery>("HomePageBanners", 218),
        operation<BannerCategoryQuery>("BannerCategory", 340),
        operation<HomePageCategoriesQuery>("HomePageCategories", 157),
        operation<SubCategoriesQuery>("SubCategories", 206),
        operation<TypePortraitQuery>("TypePortrait", 817),
        operation<TypeLandscapeLargeWsQuery>("TypeLandscapeLargeWs", 708),
        operation<TypeLandscapeLargeQuery>("TypeLandscapeLarge", 855),
        operation<TypeLandscape219Query>("TypeLandscape219", 853),
        operation<TypeLandscapeMiniWtQuery>("TypeLandscapeMiniWt", 794),
        operation<TypeLandscapeMiniQuery>("TypeLandscapeMini", 824),
        operation<TypeSquareMiniQuery>("TypeSquareMini", 759),
        operation<TypeSquareQuery>("TypeSquare", 755),
        operation<TypePortraitShortQuery>("TypePortraitShort", 314),
        operation<TypeLandscapeMiniLiveQuery>("TypeLandscapeMiniLive", 677),
        operation<TypeTagarQuery>("TypeTagar", 314),
        operation<TypeSquareListNewsQuery>("TypeSquareListNews", 333),
        operation<TypeLandscapeNewsQuery>("TypeLandscapeNews", 332),
        operation<TypeLandscapeZapCompetitionQuery>("TypeLandscapeZapCompetition", 424),
        operation<TypePortraitZapQuery>("TypePortraitZap", 406),
        operation<HomePageLineupsQuery>("HomePageLineups", 148),
        operation<CategoryLineupsQuery>("CategoryLineups", 198),
        operation<HomePageLineupContentsQuery>("HomePageLineupContents", 214),
        operation<NewsTagarQuery>("NewsTagar", 667),
        operation<StoryQuery>("story", 207),
        operation<StoryCategoryQuery>("StoryCategory", 338),
    };
    return all;
}

TEST(OperationDocumentTest, EveryOperationTextHasItsNameAndLength) {
    for (const auto& c : operations()) {
        EXPECT_EQ(c.query->operationName(), c.name);
        EXPECT_EQ(c.query->operationDefinition().size(), c.textLength) << c.name;
        // The text ends at its closing brace, with no line break after it.
        EXPECT_EQ(c.query->operationDefinition().back(), '}') << c.name;
        EXPECT_EQ(c.query->operationType(), kits::graphql::OperationType::Query);
        EXPECT_FALSE(c.query->operationIdentifier());
    }
}

TEST(OperationDocumentTest, EveryDocumentCarriesEachFragmentOnce) {
    for (const auto& c : operations()) {
        const std::string& document = c.query->queryDocument();
        // With a start position of 0, rfind can match only at the beginning, so this asks whether
        // the document starts with the operation text.
        ASSERT_EQ(document.rfind(c.query->operationDefinition(), 0), 0u) << c.name;
        // The " on" after the name keeps a longer fragment name with the same beginning from
        // matching.
        for (const char* shared :
             {"fragment MetaData on", "fragment PaginationData on", "fragment StatusData on"}) {
            const auto first = document.find(shared);
            EXPECT_NE(first, std::string::npos) << c.name << " " << shared;
            // Searching from one past the first match finds a second copy, if there is one. When
            // there was no first match, npos + 1 wraps to 0 and the search simply covers the whole
            // text again.
            EXPECT_EQ(document.find(shared, first + 1), std::string::npos) << c.name << " " << shared;
        }
        // Line breaks stand between the parts of a document, not after the last.
        EXPECT_NE(document.back(), '\n');
    }
}

TEST(OperationDocumentTest, StoryDocumentAppendsItsFragmentsDepthFirst) {
    // StoryDetailData comes right after StoryData and before the shared fragments, and a single
    // line break joins each pair. The order matters, as the comparison is of the whole text.
    const std::string expected =
        std::string(StoryQuery().operationDefinition()) + "\n" + std::string(StoryData::fragmentDefinition) +
        "\n" + std::string(StoryDetailData::fragmentDefinition) + "\n" +
        std::string(MetaData::fragmentDefinition) + "\n" + std::string(PaginationData::fragmentDefinition) +
        "\n" + std::string(StatusData::fragmentDefinition);
    EXPECT_EQ(StoryQuery().queryDocument(), expected);
}

TEST(OperationDocumentTest, FragmentsNoOperationReachesAreInNoDocument) {
    for (const auto& c : operations()) {
        EXPECT_EQ(c.query->queryDocument().find("fragment LineupTypeStory on"), std::string::npos) << c.name;
        EXPECT_EQ(c.query->queryDocument().find("fragment VideoStatus on"), std::string::npos) << c.name;
    }
    // No document contains these two, so their own lengths are checked here to notice a change in
    // their texts.
    EXPECT_EQ(LineupTypeStory::fragmentDefinition.size(), 251u);
    EXPECT_EQ(VideoStatus::fragmentDefinition.size(), 225u);
}

TEST(OperationDocumentTest, TheLineupTextsAreLaidOutOneSelectionALine) {
    EXPECT_EQ(HomePageLineupsQuery().operationDefinition(),
              "query HomePageLineups($page: Int = 1, $page_size: Int = 5) {\n"
              "  lineups(page: $page, page_size: $page_size) {\n"
              "    __typename\n"
              "    ...LineupsData\n"
              "  }\n"
              "}");
    EXPECT_EQ(StatusData::fragmentDefinition,
              "fragment StatusData on Status {\n  __typename\n  code\n  message_client\n  message_server\n}");
}

// The variables as JSON would carry them.
std::string variablesOf(const kits::graphql::QueryOperation& query) {
    // A query that takes no variables gives no map at all, which differs from a map whose values
    // are null. The word "absent" marks the first case.
    const auto variables = query.variables();
    if (!variables) {
        return "absent";
    }
    std::string text;
    for (const auto& [name, value] : *variables) {
        // The first entry opens the brace and later ones put a comma before them: page 1 with no
        // page size becomes {"page":1,"page_size":null}. Entries keep the order in which the map
        // gives them, so the expected strings fix that order too.
        text +=
            (text.empty() ? "{" : ",") + ("\"" + name + "\":") + (value ? std::to_string(*value) : "null");
    }
    return text + "}";
}

TEST(OperationVariablesTest, AbsentVariablesAreSentAsNull) {
    struct Case {
        std::shared_ptr<const kits::graphql::QueryOperation> query;
        const char* variables;
    };
    // An argument left out keeps its key and gets null, as page_size does between page 1 and
    // lineup_id 12.
    const Case cases[] = {
        {std::make_shared<HomePageBannersQuery>(), "absent"},
        {std::make_shared<NewsTagarQuery>(), "absent"},
        {std::make_shared<StoryQuery>(), "absent"},
        {std::make_shared<BannerCategoryQuery>(), R"({"category_id":null,"page":null,"page_size":null})"},
        {std::make_shared<HomePageLineupContentsQuery>(1, std::nullopt, 12),
         R"({"page":1,"page_size":null,"lineup_id":12})"},
        {std::make_shared<TypePortraitQuery>(2, 78), R"({"page":2,"lineup_id":78})"},
        {std::make_shared<HomePageLineupsQuery>(1, 5), R"({"page":1,"page_size":5})"},
        {std::make_shared<StoryCategoryQuery>(3, 1, 5), R"({"category_id":3,"page":1,"page_size":5})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(variablesOf(*c.query), c.variables) << c.query->operationName();
    }
}

TEST(OperationVariablesTest, AnAssignedVariableShowsInTheNextMap) {
    // The map is asked for after the fields change, so it must follow their present values: page
    // goes from 1 to 3, and the reset lineup_id stays in the map as null instead of dropping out.
    TypeSquareQuery query(1, 26);
    query.page = 3;
    query.lineup_id.reset();
    EXPECT_EQ(variablesOf(query), R"({"page":3,"lineup_id":null})");
}

} // namespace
