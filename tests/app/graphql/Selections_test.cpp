/*
 * Compares the selection tables published by the GraphQL operation and fragment types with tables
 * written out by hand. The small helpers build scalar types, fragment spreads and the repeated
 * envelope parts, so an expected table reads much like the query it describes. Where writing out a
 * full table would be long, the tests check its size and the places of chosen entries instead. No
 * request is sent; only the tables and lists of possible types are read.
 */
#include "GraphQL/Fragments/LiveEpgData.hpp"
#include "GraphQL/Fragments/SeasonData.hpp"
#include "GraphQL/Operations/BannerCategoryQuery.hpp"
#include "GraphQL/Operations/NewsTagarQuery.hpp"
#include "GraphQL/Operations/TypePortraitQuery.hpp"

#include <gtest/gtest.h>

namespace {

using namespace orvo::graphql;
using namespace kits::graphql;

FieldType string() {
    return FieldType::scalar(ScalarKind::String);
}
FieldType integer() {
    return FieldType::scalar(ScalarKind::Int);
}
// Only the name is given and the other two members are null, so an expected table states which
// fragment is spread and nothing about what that fragment contains.
FragmentSpreadSelection spread(const char* name) {
    return FragmentSpreadSelection{FragmentRef{name, nullptr, nullptr}};
}
// Gives the two-entry table of an object that reads __typename and leaves the rest to one
// fragment: wrapper("MetaData") is typenameField() followed by spread("MetaData").
Selections wrapper(const char* fragment) {
    return {typenameField(), spread(fragment)};
}

TEST(SelectionTableTest, StatusDataReadsItsThreeFieldsAfterTypename) {
    EXPECT_EQ(StatusData::selections(),
              (Selections{typenameField(), field("code", integer()), field("message_client", string()),
                          field("message_server", string())}));
    EXPECT_EQ(StatusData::possibleTypes(), std::vector<std::string>{"Status"});
}

TEST(SelectionTableTest, BannerCategoryRootIsAnEnvelopeWithVariableArguments) {
    const Selections envelope{typenameField(),
                              field("data", FieldType::list(FieldType::object(wrapper("BannerData")))),
                              field("meta", FieldType::object(wrapper("MetaData"))),
                              field("status", FieldType::object(wrapper("StatusData")))};
    // The page size is a variable here, so the caller chooses it, unlike in TypePortraitQuery
    // below.
    const std::vector<Argument> arguments{variableArgument("category_id", "category_id"),
                                          variableArgument("page", "page"),
                                          variableArgument("page_size", "page_size")};
    // The root table holds the banners field alone, without a __typename entry; the envelope
    // beneath it does start with one.
    EXPECT_EQ(BannerCategoryQuery::Data::selections(),
              (Selections{field("banners", FieldType::object(envelope), arguments)}));
    // The nested table is the nested type's own.
    EXPECT_EQ(BannerCategoryQuery::Data::Banner::Status::selections(), wrapper("StatusData"));
}

TEST(SelectionTableTest, TypePortraitReadsContentsAndContinueWatchingWithALiteralPageSize) {
    // The page size is written into the query as 5, which leaves only lineup_id and page to travel
    // as variables.
    const std::vector<Argument> arguments{variableArgument("lineup_id", "lineup_id"),
                                          variableArgument("page", "page"), literalArgument("page_size", 5)};
    // Six fragments are spread, while possibleTypes() below names thirteen types, so a type such
    // as ContentTypeSeason has no spread of its own in this table.
    const Selections detail{typenameField(),
                            spread("ContentTypeProgram"),
                            spread("ContentTypeEpisode"),
                            spread("ContentTypeClip"),
                            spread("ContentTypeExtra"),
                            spread("ContentTypeCatchUp"),
                            spread("ContentTypeSpecial")};
    const Selections item{typenameField(), field("id", integer()), field("content_id", integer()),
                          field("content_type_detail", FieldType::object(detail))};
    const auto envelope = [](Selections element) {
        return Selections{typenameField(),
                          field("data", FieldType::list(FieldType::object(std::move(element)))),
                          field("meta", FieldType::object(wrapper("MetaData"))),
                          field("status", FieldType::object(wrapper("StatusData")))};
    };
    EXPECT_EQ(TypePortraitQuery::Data::selections(),
              (Selections{field("lineup_contents", FieldType::object(envelope(item)), arguments),
                          field("lineup_continue_watching",
                                FieldType::object(envelope(wrapper("ContinueWatchingData"))), arguments)}));
    EXPECT_EQ(TypePortraitQuery::Data::LineupContent::Datum::ContentTypeDetail::possibleTypes(),
              (std::vector<std::string>{"ContentTypeProgram", "ContentTypeEpisode", "ContentTypeExtra",
                                        "ContentTypeClip", "ContentTypeCatchUp", "ContentTypeLiveEvent",
                                        "ContentTypeLiveEPG", "ContentTypeSpecial", "ContentTypeSeason",
                                        "ContentTypeZAPVideo", "ContentTypeZAPCompetition",
                                        "ContentTypeNewsContent", "UnknownDetail"}));
}

TEST(SelectionTableTest, TheNewsTagarDetailIsOneTypeCase) {
    using Detail = NewsTagarQuery::Data::Lineup::Datum::LineupTypeDetail;
    const Selections& table = Detail::selections();
    ASSERT_EQ(table.size(), 1u);
    const auto& typeCase = std::get<TypeCaseSelection>(table[0]);
    EXPECT_EQ(typeCase.defaults, Selections{typenameField()});
    ASSERT_EQ(typeCase.variants.size(), 1u);
    // at() throws when the type name is absent, which fails the test instead of comparing an empty
    // table.
    const Selections& variant = typeCase.variants.at("LineupTypeNewsTagar");
    EXPECT_EQ(variant, Detail::AsLineupTypeNewsTagar::selections());
    ASSERT_EQ(variant.size(), 3u);
    // __typename stands twice in the variant and both entries count towards the size of 3; the
    // table is not reduced to distinct fields.
    EXPECT_EQ(variant[0], Selection(typenameField()));
    EXPECT_EQ(variant[1], Selection(typenameField()));
    EXPECT_EQ(std::get<FieldSelection>(variant[2]).name, "detail");
    EXPECT_EQ(Detail::possibleTypes().size(), 6u);
}

TEST(SelectionTableTest, AFieldWrittenTwiceIsTwoEntries) {
    // Collects the places of the field named label, counted from 1. Entries of other kinds are
    // passed over but still counted, so a fragment spread ahead of a label raises its number.
    const auto labelsAt = [](const Selections& table) {
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const auto* field = std::get_if<FieldSelection>(&table[i]);
            if (field != nullptr && field->name == "label") {
                places.push_back(i + 1);
            }
        }
        return places;
    };
    EXPECT_EQ(SeasonData::selections().size(), 14u);
    // Places 4 and 14 are indexes 3 and 13, so in a table of 14 entries the second label is the
    // last one; the same holds for place 21 of 21 below.
    EXPECT_EQ(labelsAt(SeasonData::selections()), (std::vector<std::size_t>{4, 14}));
    EXPECT_EQ(LiveEpgData::selections().size(), 21u);
    EXPECT_EQ(labelsAt(LiveEpgData::selections()), (std::vector<std::size_t>{9, 21}));
}

} // namespace
