/*
 * Sends the interest picker's requests and sorts their answers into the output's smaller
 * callbacks. Each request names an `Answered` method of the output, which splits the outcome into
 * failure or success. An output may override an `Answered` method to look at the whole outcome
 * first and then call this version, as the presenter does.
 */
#include "Classes/UI/Account/InterestNew/InterestNewInteractor.hpp"

#include "App/Session/SessionAnswers.hpp"
#include "Core/Network/Deliver.hpp"

#include <utility>

namespace orvo {

void InterestNewInteractorOutputProtocol::genreAnswered(ApiOutcome<InterestNewEntity> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        requestFailed(failure->message);
    } else {
        // The outcome was taken by value, so its model can be moved out. An override that needs
        // the model must read it before passing the outcome on.
        genreLoaded(std::move(*outcome.model()));
    }
}

void InterestNewInteractorOutputProtocol::interestAnswered(ApiOutcome<InterestNewEntity> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        requestFailed(failure->message);
    } else {
        interestSaved(std::move(*outcome.model()));
    }
}

void InterestNewInteractorOutputProtocol::profileAnswered(ApiOutcome<ProfileModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        // Three results are told apart: a failed request gives its message, an answer with a
        // status other than 0 is a refusal passed on without its text, and only status 0 counts as
        // loaded.
        requestFailed(failure->message);
    } else if (outcome.model()->status.code != 0) {
        profileRefused();
    } else {
        profileLoaded();
    }
}

void InterestNewInteractorOutputProtocol::newsTokenAnswered(ApiOutcome<TrendingModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        requestFailed(failure->message);
    } else {
        // The answer itself is not passed on; the request below hands its storing to
        // `storeAnsweredNewsToken`.
        newsTokenLoaded();
    }
}

void InterestNewInteractor::getGenre() {
    provider.request(ApiConstant::genre{}, deliver<InterestNewEntity, AnswerReading::decoded>(
                                               output, &InterestNewInteractorOutputProtocol::genreAnswered));
}

void InterestNewInteractor::saveInterest(const std::vector<std::int64_t>& ids) {
    provider.request(ApiConstant::interest{ids},
                     deliver<InterestNewEntity, AnswerReading::decoded>(
                         output, &InterestNewInteractorOutputProtocol::interestAnswered));
}

void InterestNewInteractor::getUserProfile() {
    provider.request(ApiConstant::userProfile{}, deliverAfter<ProfileModel, AnswerReading::decoded>(
                                                     storeAcceptedProfile, output,
                                                     &InterestNewInteractorOutputProtocol::profileAnswered));
}

void InterestNewInteractor::postTokenNews(const std::string& hostToken) {
    provider.request(
        ApiConstant::tokenNews{hostToken},
        deliverAfter<TrendingModel, AnswerReading::decoded>(
            storeAnsweredNewsToken, output, &InterestNewInteractorOutputProtocol::newsTokenAnswered));
}

} // namespace orvo
