/*
 * Describes how a home lineup item is laid out in the cache. HomePageEntity's accessors ask for
 * the same attribute names, and OrvoTVModel::make() joins this description into the cache model.
 */
#include "Core/Storage/HomePageEntity.hpp"

namespace orvo {

// A new field takes a row here and an accessor in the header; the name is the only link between
// them, so a misspelling in either still compiles.
platform::EntityDescription HomePageEntity::entityDescription() {
    using platform::AttributeType;
    // The date-like fields differ in type: createDate is a date, currentDate and releaseDateQuiz
    // are 32-bit integers, and releaseDate and startDate are text, so each accessor has to use the
    // matching getter. mandatoryLogin, season and sorting have 16 bits and hold at most 32767; the
    // accessors return std::int64_t, so that limit does not show in their type.
    return platform::EntityDescription(entityName, {
                                                       {"contentId", AttributeType::integer32},
                                                       {"contentTitle", AttributeType::string},
                                                       {"contentType", AttributeType::string},
                                                       {"createDate", AttributeType::date},
                                                       {"currentDate", AttributeType::integer32},
                                                       {"displayType", AttributeType::string},
                                                       {"duration", AttributeType::integer64},
                                                       {"episode", AttributeType::integer32},
                                                       {"genre", AttributeType::string},
                                                       {"homepageId", AttributeType::integer32},
                                                       {"iconImage", AttributeType::string},
                                                       {"landscapeImage", AttributeType::string},
                                                       {"link", AttributeType::string},
                                                       {"mandatoryLogin", AttributeType::integer16},
                                                       {"portraitImage", AttributeType::string},
                                                       {"programId", AttributeType::integer32},
                                                       {"programTitle", AttributeType::string},
                                                       {"releaseDate", AttributeType::string},
                                                       {"releaseDateQuiz", AttributeType::integer32},
                                                       {"season", AttributeType::integer16},
                                                       {"sorting", AttributeType::integer16},
                                                       {"startDate", AttributeType::string},
                                                       {"summary", AttributeType::string},
                                                       {"terms", AttributeType::string},
                                                   });
}

} // namespace orvo
