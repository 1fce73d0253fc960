#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentInteractor.hpp"

#include "Core/Network/ResponseHandling.hpp"

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace orvo {

namespace {

using Output = OtherUsersTalentInteractorOutputProtocol;

// The completion of one request: an answer that decodes goes to `loaded` whatever its status says;
// a transport failure, or a body that does not decode ("Internal Error"), goes to `failed`. When
// the presenter is gone the answer is dropped.
template <class Model>
std::function<void(const kits::http::Result&)>
deliver(std::weak_ptr<Output> output, std::function<void(Output&, Model)> loaded,
        std::function<void(Output&, const std::string&)> failed) {
    return [output = std::move(output), loaded = std::move(loaded),
            failed = std::move(failed)](const kits::http::Result& result) {
        ApiOutcome<Model> outcome = readDecoded<Model>(result);
        const auto receiver = output.lock();
        if (!receiver) {
            return;
        }
        if (auto* model = outcome.model()) {
            loaded(*receiver, std::move(*model));
            return;
        }
        std::printf("OtherUsersTalent: request failed: %s\n", outcome.failure()->message.c_str());
        failed(*receiver, outcome.failure()->message);
    };
}

template <class Model>
std::function<void(const kits::http::Result&)> deliver(std::weak_ptr<Output> output,
                                                       void (Output::*loaded)(Model),
                                                       void (Output::*failed)(const std::string&)) {
    return deliver<Model>(
        std::move(output), [loaded](Output& o, Model model) { (o.*loaded)(std::move(model)); },
        [failed](Output& o, const std::string& message) { (o.*failed)(message); });
}

// A list page: the first page and a further page report apart; a further page's failure drops
// its message and only clears the load-more flag.
template <class Model>
std::function<void(const kits::http::Result&)>
deliverPage(std::weak_ptr<Output> output, bool isLoadMore, void (Output::*first)(Model),
            void (Output::*more)(Model), void (Output::*firstFailed)(const std::string&),
            void (Output::*moreFailed)()) {
    if (isLoadMore) {
        return deliver<Model>(
            std::move(output), [more](Output& o, Model model) { (o.*more)(std::move(model)); },
            [moreFailed](Output& o, const std::string&) { (o.*moreFailed)(); });
    }
    return deliver<Model>(std::move(output), first, firstFailed);
}

} // namespace

void OtherUsersTalentInteractor::followUser(std::int64_t userID) {
    provider.request(
        ApiConstant::UGCUserFollow{userID},
        deliver<OtherUsersTalentProfileEntity>(output, &Output::didFollowUser, &Output::didFailFollowUser));
}

void OtherUsersTalentInteractor::unfollowUser(std::int64_t userID) {
    provider.request(ApiConstant::UGCUserUnFollow{userID},
                     deliver<OtherUsersTalentProfileEntity>(output, &Output::didUnfollowUser,
                                                            &Output::didFailUnfollowUser));
}

void OtherUsersTalentInteractor::getUserProfile(std::int64_t userID) {
    provider.request(ApiConstant::UGCUserProfile{userID},
                     deliver<OtherUsersTalentProfileEntity>(output, &Output::didGetUserProfile,
                                                            &Output::didFailGetUserProfile));
}

void OtherUsersTalentInteractor::getUserVideos(std::int64_t userID, std::int64_t page, std::int64_t length,
                                               bool isLoadMore) {
    provider.request(ApiConstant::UGCUserVideo{userID, page, length},
                     deliverPage<VideoTalentEntity>(
                         output, isLoadMore, &Output::didGetUserVideos, &Output::didGetMoreUserVideos,
                         &Output::didFailGetUserVideos, &Output::didFailGetMoreUserVideos));
}

void OtherUsersTalentInteractor::getUserCompetitions(std::int64_t userID, std::int64_t page,
                                                     std::int64_t length, bool isLoadMore) {
    provider.request(ApiConstant::UGCUserCompetition{userID, page, length},
                     deliverPage<OtherUsersTalentCompetitionEntity>(
                         output, isLoadMore, &Output::didGetUserCompetitions,
                         &Output::didGetMoreUserCompetitions, &Output::didFailGetUserCompetitions,
                         &Output::didFailGetMoreUserCompetitions));
}

} // namespace orvo
