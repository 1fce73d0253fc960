/*
 * Joins the descriptions of the three cached entities into one model; an entity missing from this
 * list would be unknown to the container built from it. A failure comes back in the result, which
 * LazyPersistentContainer tests.
 */
#include "Core/Storage/OrvoTVModel.hpp"

#include "Core/Storage/ChannelEntity.hpp"
#include "Core/Storage/Episode.hpp"
#include "Core/Storage/HomePageEntity.hpp"

namespace orvo {

platform::StoreResult<platform::ManagedObjectModel> OrvoTVModel::make() {
    return platform::ManagedObjectModel::make({ChannelEntity::entityDescription(),
                                               Episode::entityDescription(),
                                               HomePageEntity::entityDescription()});
}

} // namespace orvo
