#include "Classes/UGC/TalentSearch/SearchTalentNewInteractor.hpp"

#include "Classes/UGC/TalentSearch/SearchHistory.hpp"
#include "Core/Network/DeliverOutcome.hpp"

#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>

namespace orvo {

namespace {

using Output = SearchTalentNewInteractorOutputProtocol;

// The log line of a creator page: its status and how many rows came, never the rows themselves
// (they hold other people's contact details and birth dates).
void logUserAnswer(const UserSearchTalentNewEntity& answer) {
    const std::string status = answer.status ? std::to_string(answer.status->code) : "none";
    const std::size_t rows = answer.data ? answer.data->size() : 0;
    std::printf("metadata searchListUser = status %s, %zu rows\n", status.c_str(), rows);
}

// A failed search: a first page ends the loading state and shows the message; a further page
// clears its flag, and only the video side reports the message.
template <class Model>
void searchFailed(Output& out, bool isLoadMore, bool reportMoreFailure, const std::string& message) {
    if (isLoadMore) {
        out.finishLoadMore();
        if (reportMoreFailure)
            out.showSearchFailure(message);
        return;
    }
    out.showSearchLoading(false);
    out.showSearchFailure(message);
}

// The completion of a search page: an answer that decodes goes on as a first or further page; a
// transport failure or a body that does not decode ("Internal Error") is a failure.
template <class Model>
std::function<void(const kits::http::Result&)>
searchCompletion(std::weak_ptr<Output> output, bool isLoadMore, bool reportMoreFailure,
                 void (Output::*first)(Model), void (Output::*more)(Model)) {
    return deliverOutcome<Model, Output>(std::move(output), [isLoadMore, reportMoreFailure, first,
                                                             more](Output& out, ApiOutcome<Model> outcome) {
        Model* model = outcome.model();
        if (!model) {
            searchFailed<Model>(out, isLoadMore, reportMoreFailure, outcome.failure()->message);
            return;
        }
        if constexpr (std::is_same_v<Model, UserSearchTalentNewEntity>)
            logUserAnswer(*model);
        if (isLoadMore) {
            out.finishLoadMore();
            (out.*more)(std::move(*model));
        } else {
            out.showSearchLoading(false);
            (out.*first)(std::move(*model));
        }
    });
}

auto followCompletion(std::weak_ptr<Output> output, std::int64_t userId, bool following) {
    return deliverOutcome<OtherUsersTalentProfileEntity, Output>(
        std::move(output),
        [userId, following](Output& out, ApiOutcome<OtherUsersTalentProfileEntity> outcome) {
            if (const auto* answer = outcome.model())
                out.showFollowResult(*answer, userId, following);
            else
                out.showFollowFailure(outcome.failure()->message);
        });
}

} // namespace

void SearchTalentNewInteractor::searchUser(const std::string& query, std::int64_t page, std::int64_t length,
                                           bool isLoadMore) {
    provider.request(ApiConstant::UGCSearchUser{query, page, length},
                     searchCompletion<UserSearchTalentNewEntity>(
                         output, isLoadMore, false, &Output::showUserResult, &Output::showMoreUserResult));
}

void SearchTalentNewInteractor::searchVideo(const std::string& query, std::int64_t page, std::int64_t length,
                                            bool isLoadMore) {
    provider.request(ApiConstant::UGCSearchVideo{query, page, length},
                     searchCompletion<VideoTalentEntity>(output, isLoadMore, true, &Output::showVideoResult,
                                                         &Output::showMoreVideoResult));
}

void SearchTalentNewInteractor::getHistory() {
    auto out = output.lock();
    if (!out)
        return;
    auto entries = SearchHistory::read();
    out->showSearchLoading(false);
    if (!entries) {
        out->showSearchFailure("");
        return;
    }
    out->showHistory(std::move(*entries));
}

void SearchTalentNewInteractor::saveHistory(const std::vector<SearchHistoryEntry>& entries) {
    SearchHistory::save(entries);
}

void SearchTalentNewInteractor::followUser(std::int64_t userId) {
    provider.request(ApiConstant::UGCUserFollow{userId}, followCompletion(output, userId, true));
}

void SearchTalentNewInteractor::unfollowUser(std::int64_t userId) {
    provider.request(ApiConstant::UGCUserUnFollow{userId}, followCompletion(output, userId, false));
}

} // namespace orvo
