#pragma once

#include "Analytics/AnalyticEventBuilders.hpp"

namespace orvo {

// The events of one item inside a programme (an episode, extra or clip): open, play, bookmark and
// share in their variants, the season-level bookmark and share, the search bookmark and the share
// destination. The library variants take the programme name before its id.
class AnalyticProgramContentEvents : public virtual AnalyticEventBuilders {
public:
    void logHomepageProgramContentClicked(Text programId, Text programName, Text contentName,
                                          Text contentType, Text contentId);
    void logLibraryProgramContentClicked(Text programName, Text programId, Text contentName, Text contentType,
                                         Text contentId);
    void logSearchProgramContentClicked(Text programId, Text programName, Text contentName, Text contentType,
                                        Text contentId);
    void logHomepageProgramContentPlay(Text programId, Text programName, Text contentName, Text contentType,
                                       Text contentId, Text duration, Text videoDuration);
    void logLibraryProgramContentPlay(Text programName, Text programId, Text contentName, Text contentType,
                                      Text contentId, Text duration, Text videoDuration);
    void logSearchProgramContentPlay(Text programId, Text programName, Text contentName, Text contentType,
                                     Text contentId, Text duration, Text videoDuration);
    void logHomepageProgramContentAddMylistClicked(Text programId, Text programName, Text contentName,
                                                   Text contentType, Text contentId);
    void logLibraryProgramContentAddMylistClicked(Text programName, Text programId, Text contentName,
                                                  Text contentType, Text contentId);
    void logSearchProgramContentAddMylistClicked(Text programId, Text programName, Text contentName,
                                                 Text contentType, Text contentId);
    void logHomepageProgramContentShareClicked(Text programId, Text programName, Text contentName,
                                               Text contentType, Text contentId);
    void logLibraryProgramContentShareClicked(Text programName, Text programId, Text contentName,
                                              Text contentType, Text contentId);
    void logSearchProgramContentShareClicked(Text programId, Text programName, Text contentName,
                                             Text contentType, Text contentId);
    void logProgramSeasonBookmark(Text seasonId, Text seasonName, Text contentId, Text contentType,
                                  Text contentName, Text programName, Text programId, Text genreId,
                                  Text genreName, Text status);
    void logProgramSeasonShared(Text seasonId, Text seasonName, Text contentId, Text contentType,
                                Text contentName, Text programName, Text programId, Text genreId,
                                Text genreName);
    void logSearchBookmarkClicked(Text contentType, Text contentId, Text status);
    void logShareProgram(Text programId, Text programName, Text destination);

protected:
    AnalyticProgramContentEvents() = default;
    ~AnalyticProgramContentEvents() = default;

private:
    // The five item keys, programme id first or name first as the variant builds them, then
    // "users_id" and "date_time"; "N/A" for all five.
    void logContentAction(Text programId, Text programName, bool nameFirst, Text contentName,
                          Text contentType, Text contentId, Text eventName);
};

} // namespace orvo
