/*
 * Puts the app's shared instances back to their starting state, then the platform's, through one
 * function that fixtures call around a test.
 */
#include "support/SharedInstances.hpp"

#include "Analytics/ConvivaManager.hpp"
#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "App/DeepLink/URLSchemeManager.hpp"
#include "App/Upload/UploadService.hpp"
#include "Classes/UI/Home/HomeNew/CommonHelper.hpp"
#include "Classes/UI/Story/Loader/IGCache.hpp"
#include "Core/Player/Radio/RadioAvPlayerManager.hpp"
#include "Core/Storage/CoreDataUtil.hpp"
#include "GraphQL/GraphQLNetwork.hpp"

namespace support {

// An app instance that keeps state and is neither reset here nor by the platform's reset would
// carry what one test left into the next.
void resetSharedInstances() {
    orvo::URLSchemeManager::shared().reset();
    orvo::RadioAvPlayerManager::shared().reset();
    orvo::ConvivaManager::shared().reset();
    orvo::ZenkaDigitalAnalytics::resetInstance();
    orvo::GraphQLNetwork::resetShared();
    orvo::CoreDataUtil::resetShared();
    orvo::UploadService::resetShared();
    orvo::CommonHelper::resetShared();
    orvo::IGCache::shared().removeAll();
    resetPlatformSharedInstances();
}

} // namespace support
