#pragma once

#include "Classes/UGC/TalentComments/Model/TalentCommentJudgeEntity.hpp"
#include "Classes/UGC/TalentComments/Model/TalentCommentsEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "ScreenKit/Base/PageCursor.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the comments screen is opened with: the video whose comments it lists and the competition a
// comment is posted to.
struct TalentCommentsInput {
    std::int64_t videoID = 0;
    std::int64_t competitionID = 0;
};

// What the comments screen was opened with and what it shows: the users' comments of the pages received, the
// judges' replies, which of the two lists is on top, whether the judges' tab is still offered, where the
// paging stands and whether the indicator runs; and how each request went last (none until asked; on its way,
// its result, or the failure's text).
struct TalentCommentsState {
    static constexpr std::int64_t kPageLength = 30;

    TalentCommentsInput opened;

    std::vector<Comment> userComments;
    std::vector<CommentJudge> judgeComments;
    bool showsJudges = false;
    // Gone once the probe found no judges' comment.
    bool hasJudgeTab = true;
    bool isLoading = true;
    PageCursor cursor{kPageLength};
    // Counts the lists asked for from their first page (opening, a tab switch, after a post); the
    // pages of an earlier one are dropped when they come, so a page asked for before a tab switch
    // never lands in the list shown after it.
    std::uint64_t listGeneration = 0;
    // The comment total of the last users' page with status 200; none before such a page came.
    std::optional<std::int64_t> totalComments;

    // The last page of each list: the number of comments it added; a refused users' page fails
    // with the service's text.
    std::optional<LoadState<std::size_t>> usersPage;
    std::optional<LoadState<std::size_t>> judgesPage;
    // The comment sent last: taken, or the failure's text; an empty text (a refusal without one,
    // an answer that does not read) shows nothing.
    std::optional<LoadState<bool>> post;
    // The probe for the judges' comments: whether there is one (an answer that does not read
    // leaves it on its way, and the tab stays).
    std::optional<LoadState<bool>> judgeProbe;
};

} // namespace orvo
