#pragma once

#include "Classes/UGC/TalentComments/Model/TalentCommentJudgeEntity.hpp"
#include "Classes/UGC/TalentComments/Model/TalentCommentsEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class TalentCommentsInteractorOutputProtocol;
struct TalentCommentsState;

// What the comments screen shows of its answers. The presenter holds the screen weakly.
class TalentCommentsViewProtocol : public virtual platform::Object {
public:
    virtual ~TalentCommentsViewProtocol() = default;

    // The list of the tab on top, the indicator, the comment box (users' tab only) and the tabs.
    virtual void drawComments(const TalentCommentsState& state) = 0;
    // The comment sent. On its way: nothing more (drawComments runs the indicator). Taken: the box
    // empties and the keyboard goes. Not taken: the text stays and the failure's text, if any,
    // shows as a toast.
    virtual void drawPost(const LoadState<bool>& post) = 0;
};

// The four requests of the comment service. The interactor holds the presenter weakly. A list
// request carries the presenter's list generation, which its answer hands back.
class TalentCommentsInteractorInputProtocol {
public:
    virtual ~TalentCommentsInteractorInputProtocol() = default;

    std::weak_ptr<TalentCommentsInteractorOutputProtocol> output;

    virtual void getUserComments(std::int64_t videoID, std::int64_t page, std::int64_t length,
                                 std::uint64_t generation) = 0;
    virtual void getJudgeComments(std::int64_t videoID, std::int64_t page, std::int64_t length,
                                  std::uint64_t generation) = 0;
    virtual void postComment(std::int64_t videoID, std::int64_t competitionID,
                             const std::string& message) = 0;
    virtual void checkJudgeComments(std::int64_t videoID, std::int64_t page, std::int64_t length) = 0;
};

class TalentCommentsInteractorOutputProtocol {
public:
    virtual ~TalentCommentsInteractorOutputProtocol() = default;

    virtual void userCommentsAnswered(std::uint64_t generation, ApiOutcome<TalentCommentsEntity> outcome) = 0;
    virtual void judgeCommentsAnswered(std::uint64_t generation,
                                       ApiOutcome<TalentCommentJudgeEntity> outcome) = 0;
    virtual void commentPostAnswered(ApiOutcome<TalentCommentsEntity> outcome) = 0;
    virtual void judgeProbeAnswered(ApiOutcome<TalentCommentJudgeEntity> outcome) = 0;
};

} // namespace orvo
