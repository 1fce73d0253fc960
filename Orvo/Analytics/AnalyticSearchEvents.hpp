/*
 * Declares the search, explore and exclusive events as a mix-in over AnalyticEventBuilders. The
 * base is inherited virtually, so a class that combines this one with another event group derived
 * the same way holds a single builder base.
 */
#pragma once

#include "Analytics/AnalyticEventBuilders.hpp"

namespace orvo {

// The events of search, the explore tab and the exclusive section.
class AnalyticSearchEvents : public virtual AnalyticEventBuilders {
public:
    void logSearchClicked();
    void logExclusiveLibraryClicked();
    void logLibrarySearchFormClicked();
    void logLibraryCategoryClicked();
    void logSearchScrollVertical();
    void logSearchClearKeywordClicked();
    void logExclusiveScrollVertical();
    void logSearchBackClicked(Text keyword);
    void logExclusiveTabClicked(Text tabName);
    void logSearchKeyword(Text keyword);
    void logExploreContentByKeyword(Text keyword);
    // Name first, then id; the other methods here that take both a name and an id of the same
    // thing start with the id.
    void logExploreGenre(Text genreName, Text genreId);
    void logExploreCategoryClicked(Text genreId, Text genreName, Text genreImage);
    void logSearchTabClicked(Text programId, Text programName, Text contentName, Text tabName);
    void logSearchContentClicked(Text programId, Text programName, Text contentType, Text contentId,
                                 Text contentName, Text portraitImage, Text landscapeImage);
    void logSearchPhotoSlideNext(Text programId, Text programName);
    void logSearchPhotoSlidePrevious(Text programId, Text programName);
    void logExclusiveProfileProgramClicked(Text programId, Text programName, Text tabName);
    void logExclusivePhotoSlideNext(Text programId, Text programName, Text tabName);
    void logExclusivePhotoSlidePrevious(Text programId, Text programName, Text tabName);
    void logExclusiveContentClicked(Text contentType, Text contentId, Text contentName, Text programName,
                                    Text genre, Text portraitImage, Text landscapeImage);
    // The first seven parameters match logExclusiveContentClicked in order, with the two lengths
    // appended.
    void logExclusiveContentPlay(Text contentType, Text contentId, Text contentName, Text programName,
                                 Text genre, Text portraitImage, Text landscapeImage, Text duration,
                                 Text videoDuration);
    void logExclusiveShareClicked(Text programId, Text programName, Text contentName, Text contentType,
                                  Text contentId, Text tabName, Text photoId, Text photoImage, Text photoUrl);

protected:
    // Protected, as is the destructor, so outside code can neither create this class on its own
    // nor delete an object through a pointer to it.
    AnalyticSearchEvents() = default;
    ~AnalyticSearchEvents() = default;

private:
    // The event name goes last; all four parameters are Text, so a misplaced one compiles.
    void logExclusiveProgramEvent(Text programId, Text programName, Text tabName, Text eventName);
};

} // namespace orvo
