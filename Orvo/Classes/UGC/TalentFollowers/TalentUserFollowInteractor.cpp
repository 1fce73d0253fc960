#include "Classes/UGC/TalentFollowers/TalentUserFollowInteractor.hpp"

#include "Core/Network/ResponseHandling.hpp"

#include <cstdio>
#include <functional>
#include <utility>

namespace orvo {

namespace {

using Output = TalentUserFollowInteractorOutputProtocol;

// An answer that decodes goes on whatever its status says; a transport failure, or a body that
// does not decode ("Internal Error"), fails. The log gives the outcome and the row count only:
// the rows carry other users' contact data.
std::function<void(const kits::http::Result&)> deliverList(std::weak_ptr<Output> output, bool isFollowers) {
    return [output = std::move(output), isFollowers](const kits::http::Result& result) {
        ApiOutcome<UserSearchTalentNewEntity> outcome = readDecoded<UserSearchTalentNewEntity>(result);
        const auto receiver = output.lock();
        if (!receiver) {
            return;
        }
        if (auto* answer = outcome.model()) {
            std::printf("follow list: status %lld, %zu rows\n",
                        static_cast<long long>(answer->status ? answer->status->code : 0),
                        answer->data ? answer->data->size() : 0);
            receiver->followListLoaded(isFollowers, std::move(*answer));
            return;
        }
        std::printf("follow list failed: %s\n", outcome.failure()->message.c_str());
        receiver->followListFailed(outcome.failure()->message);
    };
}

} // namespace

void TalentUserFollowInteractor::getFollowers(std::int64_t userID, std::int64_t page, std::int64_t length) {
    provider.request(ApiConstant::UGCUserFollowers{userID, page, length}, deliverList(output, true));
}

void TalentUserFollowInteractor::getFollowings(std::int64_t userID, std::int64_t page, std::int64_t length) {
    provider.request(ApiConstant::UGCUserFollowings{userID, page, length}, deliverList(output, false));
}

} // namespace orvo
