/*
 * Reads the stored profile once and passes its identity on to the outside services. Without a
 * profile that has data it returns before the first call, so whatever the services were told
 * earlier stays in place.
 */
#include "Classes/UI/Account/ProfileIdentity.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

#include <string>

namespace orvo {

void shareStoredProfileIdentity() {
    const auto profile = ProfileStore::read();
    if (!profile || !profile->data) {
        return;
    }
    const auto& data = *profile->data;
    const std::string userId = std::to_string(data.id);
    auto& marketing = platform::MarketingService::sharedInstance();
    marketing.setUserId(userId);
    marketing.setName(data.displayName);
    // A missing e-mail or city is sent as empty text, not skipped; skipping would leave the value
    // set by an earlier call.
    marketing.setEmail(data.email.value_or(""));
    marketing.setCity(data.location.value_or(""));
    platform::AnalyticsService::shared().setUserID(userId);
    AnalyticManager::shared().setUserBirthDate(data.dob.value_or(0));
}

} // namespace orvo
