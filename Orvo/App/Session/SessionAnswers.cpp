/*
 * Passes decoded account answers to SessionService. A missing news token is stored as empty text,
 * replacing an earlier one, while a failed answer leaves the stored token unchanged.
 */
#include "App/Session/SessionAnswers.hpp"

#include "App/Session/SessionService.hpp"

namespace orvo {

void storeAcceptedProfile(const ApiOutcome<ProfileModel>& outcome) {
    if (const ProfileModel* profile = outcome.model(); profile && profile->status.code == 0) {
        SessionService::storeProfile(*profile);
    }
}

void storeAnsweredNewsToken(const ApiOutcome<TrendingModel>& outcome) {
    if (const TrendingModel* model = outcome.model()) {
        SessionService::storeNewsToken(model->data.newsToken.value_or(""));
    }
}

} // namespace orvo
