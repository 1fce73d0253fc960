/*
 * Describes the stored layout of a cached episode: the attribute names and types that the
 * accessors in Episode.hpp read back.
 */
#include "Core/Storage/Episode.hpp"

namespace orvo {

platform::EntityDescription Episode::entityDescription() {
    using platform::AttributeType;
    // Each name must match the text its accessor passes to the object, as no compiler check ties
    // the two. The season has 16 bits and so holds at most 32767, while the ids and the episode
    // number have 32.
    return platform::EntityDescription(entityName, {
                                                       {"episode", AttributeType::integer32},
                                                       {"episodeId", AttributeType::integer32},
                                                       {"landscapeImage", AttributeType::string},
                                                       {"linkVideo", AttributeType::string},
                                                       {"portraitImage", AttributeType::string},
                                                       {"programId", AttributeType::integer32},
                                                       {"season", AttributeType::integer16},
                                                       {"summary", AttributeType::string},
                                                       {"title", AttributeType::string},
                                                   });
}

} // namespace orvo
