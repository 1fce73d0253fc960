#pragma once

#include "Classes/UGC/TalentComments/Model/TalentCommentJudgeEntity.hpp"
#include "Classes/UGC/TalentComments/Model/TalentCommentsEntity.hpp"
#include "ScreenKit/Base/PageCursor.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvo {

// What the comments screen shows: the users' comments of the pages received, the judges' replies,
// which of the two lists is on top, whether the judges' tab is still offered, where the paging
// stands and whether the indicator runs.
struct TalentCommentsState {
    static constexpr std::int64_t kPageLength = 30;

    std::vector<Comment> userComments;
    std::vector<CommentJudge> judgeComments;
    bool showsJudges = false;
    // Gone once the probe found no judges' comment.
    bool hasJudgeTab = true;
    bool isLoading = true;
    PageCursor cursor{kPageLength};
    // The comment total of the last users' page with status 200; none before such a page came.
    std::optional<std::int64_t> totalComments;
};

} // namespace orvo
