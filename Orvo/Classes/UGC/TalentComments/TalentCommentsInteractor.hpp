/*
 * Declares the requests behind the comments screen, which the presenter calls and whose answers go
 * to the output.
 */
#pragma once

#include "Classes/UGC/TalentComments/TalentCommentsProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The comment service's requests: users' and judges' comments, posting, and the judge probe.
class TalentCommentsInteractor : public TalentCommentsInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    // The generation is not sent to the service. It only returns with the answer, for comparison
    // with the current list.
    void getUserComments(std::int64_t videoID, std::int64_t page, std::int64_t length,
                         std::uint64_t generation) override;
    void getJudgeComments(std::int64_t videoID, std::int64_t page, std::int64_t length,
                          std::uint64_t generation) override;
    // Takes no generation: a list reload in the meantime must not discard the result of a post.
    void postComment(std::int64_t videoID, std::int64_t competitionID, const std::string& message) override;
    void checkJudgeComments(std::int64_t videoID, std::int64_t page, std::int64_t length) override;
};

} // namespace orvo
