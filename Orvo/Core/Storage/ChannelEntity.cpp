/*
 * Declares the stored shape of a schedule row: five attributes, all text, the day and the times
 * included.
 */
#include "Core/Storage/ChannelEntity.hpp"

namespace orvo {

platform::EntityDescription ChannelEntity::entityDescription() {
    using platform::AttributeType;
    // The getters of ChannelEntity and the channel methods of CoreDataUtil use these names as
    // plain strings, so a rename must be made there too.
    return platform::EntityDescription(entityName, {
                                                       {"channel", AttributeType::string},
                                                       {"channelDate", AttributeType::string},
                                                       {"endTime", AttributeType::string},
                                                       {"startTime", AttributeType::string},
                                                       {"title", AttributeType::string},
                                                   });
}

} // namespace orvo
