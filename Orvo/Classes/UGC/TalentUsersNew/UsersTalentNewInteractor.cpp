#include "Classes/UGC/TalentUsersNew/UsersTalentNewInteractor.hpp"

#include "Core/Network/ResponseHandling.hpp"

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace orvo {

namespace {

using Output = UsersTalentNewInteractorOutputProtocol;
using Completion = std::function<void(const kits::http::Result&)>;

// The completion of one request: the answer is decoded whatever its status says; a transport
// failure gives the client's description and a body that does not decode gives "Internal Error"
// (the shared decoder prints why). When the presenter is gone the answer is dropped.
template <class Model, class Fetched, class Failed>
Completion deliver(std::weak_ptr<Output> output, Fetched fetched, Failed failed) {
    return [output = std::move(output), fetched = std::move(fetched),
            failed = std::move(failed)](const kits::http::Result& result) {
        ApiOutcome<Model> outcome = readDecoded<Model>(result);
        const auto receiver = output.lock();
        if (!receiver) {
            return;
        }
        if (const ApiFailure* failure = outcome.failure()) {
            std::printf("UsersTalentNew: request failed: %s\n", failure->message.c_str());
            failed(*receiver, failure->message);
        } else {
            fetched(*receiver, std::move(*outcome.model()));
        }
    };
}

// A page of one of the three lists, carrying its load-more flag into the completion.
template <class Model>
Completion deliverList(std::weak_ptr<Output> output, void (Output::*fetched)(Model, bool),
                       UsersTalentNewList list, bool isLoadMore) {
    return deliver<Model>(
        std::move(output),
        [fetched, isLoadMore](Output& o, Model answer) { (o.*fetched)(std::move(answer), isLoadMore); },
        [list, isLoadMore](Output& o, const std::string& message) {
            o.myListFailed(list, message, isLoadMore);
        });
}

} // namespace

void UsersTalentNewInteractor::getMyProfile() {
    provider.request(
        ApiConstant::UGCUserMyProfile{},
        deliver<OtherUsersTalentProfileEntity>(
            output,
            [](Output& o, OtherUsersTalentProfileEntity answer) { o.myProfileFetched(std::move(answer)); },
            [](Output& o, const std::string& message) { o.myProfileFailed(message); }));
}

void UsersTalentNewInteractor::myVideos(std::int64_t page, std::int64_t length, bool isLoadMore) {
    provider.request(ApiConstant::UGCMyVideoNew{page, length},
                     deliverList(output, &Output::myVideosFetched, UsersTalentNewList::videos, isLoadMore));
}

void UsersTalentNewInteractor::myCompetitions(std::int64_t page, std::int64_t length, bool isLoadMore) {
    provider.request(
        ApiConstant::UGCMyCompetitionNew{page, length},
        deliverList(output, &Output::myCompetitionsFetched, UsersTalentNewList::competitions, isLoadMore));
}

void UsersTalentNewInteractor::myTasks(std::int64_t page, std::int64_t length, bool isLoadMore) {
    provider.request(ApiConstant::UGCMyTaskNew{page, length},
                     deliverList(output, &Output::myTasksFetched, UsersTalentNewList::tasks, isLoadMore));
}

void UsersTalentNewInteractor::taskChecker() {
    std::weak_ptr<Output> receiver = output;
    provider.request(ApiConstant::UGCMyTaskChecker{}, [receiver](const kits::http::Result& result) {
        const auto out = receiver.lock();
        if (!out) {
            return;
        }
        if (const auto* error = result.error()) {
            out->taskCheckerFailed(clientFailure(*error).message);
            return;
        }
        // An acknowledgement that does not decode is printed by the decoder and dropped.
        if (auto answer =
                ResponseParser::shared().decode<UserTalentNewTaskCheckerEntity>(*result.response())) {
            out->taskCheckerSucceeded(std::move(*answer));
        }
    });
}

void UsersTalentNewInteractor::uploadProfileImage(const std::string& jpegData) {
    providerImage.request(
        EditProfileImageApi::updateAvatar{jpegData},
        deliver<ProfilePictureModel>(
            output,
            [](Output& o, ProfilePictureModel answer) {
                if (answer.status.code == 0) {
                    o.profileImageUploaded(std::move(answer));
                } else {
                    o.profileImageUploadFailed(answer.status.messageClient);
                }
            },
            [](Output& o, const std::string& message) { o.profileImageUploadFailed(message); }));
}

} // namespace orvo
