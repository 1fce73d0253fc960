/*
 * Declares the calls that report what a user does on the home page, in the tab bars, the
 * live-event lists and the story viewers. A screen hands over plain Text values, and the inherited
 * AnalyticEventBuilders has the shared code that turns such values into keyed events. That base is
 * inherited virtually, here as in AnalyticLiveTvEvents, so an AnalyticManager holds one builder
 * object that these families share. Because the arguments have one type, two swapped values still
 * compile, so check each call against the order of its declaration.
 */
#pragma once

#include "Analytics/AnalyticEventBuilders.hpp"

namespace orvo {

// The home page's, main tab bar's, live-event lists' and story viewer's events.
class AnalyticHomeEvents : public virtual AnalyticEventBuilders {
public:
    // Home page, lineups, tab bars and live events.
    void logHomepageContentClicked(Text homepageTitle, Text contentType, Text contentId, Text contentName,
                                   Text programName, Text genre, Text portraitImage, Text landscapeImage);
    // Takes the same eight arguments in the same order as logHomepageContentClicked, so only the
    // choice of method tells the two kinds of click apart.
    void logHomepageLiveEventClicked(Text homepageTitle, Text contentType, Text contentId, Text contentName,
                                     Text programName, Text genre, Text portraitImage, Text landscapeImage);
    void logHomepageSpecialEventClicked(Text homepageTitle, Text contentType, Text contentId,
                                        Text contentName, Text programName, Text genre, Text portraitImage,
                                        Text landscapeImage);
    // The eight arguments of the click methods come first, then the two durations, both as text.
    void logHomepageContentPlay(Text homepageTitle, Text contentType, Text contentId, Text contentName,
                                Text programName, Text genre, Text portraitImage, Text landscapeImage,
                                Text duration, Text videoDuration);
    // The id comes before the type here, while the homepage methods above take contentType before
    // contentId.
    void logSelectContent(Text id, Text contentType, Text contentName, Text genre);
    void logHomepageBannerClicked(Text bannerId, Text bannerType, Text bannerTitle, Text portraitImage,
                                  Text landscapeImage);
    // Mirrors the arguments of logHomepageBannerClicked, so a caller can pass the same five values
    // for a swipe and for a click.
    void logHomepageBannerSwipe(Text bannerId, Text bannerType, Text bannerTitle, Text portraitImage,
                                Text landscapeImage);
    void logExclusiveClicked();
    void logHomepageScrollVertical();
    void logHomepageScrollHorizontal();
    void logHomepageRefresh();
    void logClickShowMore(Text sectionName);
    void logHomeClicked();
    void logLiveeventClicked();
    void logLivetvClicked();
    // "users_id" is "Orvo " and the stored user id, or "Orvo" alone when no profile is stored.
    void logBottomMenuClicked();
    void logHomepageLiveEventClickedInLiveEvents(Text contentId, Text contentName);
    // "users_id" is always empty text.
    void logHomepageLiveEventTabClicked(Text tabName);

    // Stories of the home stories strip.
    void logHomepageStoryClicked(Text storyProgramName, Text storyType, Text storyProgramId);
    void logHomepageStoryView(Text storyProgramName, Text storyType, Text storyProgramId);
    void logHomepageStorySwipePrevious(Text storyProgramName, Text storyType, Text storyProgramId);
    void logHomepageStorySwipeNext(Text storyProgramName, Text storyType, Text storyProgramId);
    void logHomepageStoryClickPrevious(Text storyProgramName, Text storyType, Text storyProgramId);
    void logHomepageStoryClickNext(Text storyProgramName, Text storyType, Text storyProgramId);
    // The program id comes first here. The other calls for the home stories strip take name, type
    // and id in that order.
    void logHomepageStoryCloseButtonClicked(Text storyProgramId, Text storyProgramName, Text storyType);
    // Starts with the usual name, type and id, and adds the ads type as a fourth value.
    void logHomepageStoryClickHere(Text storyProgramName, Text storyType, Text storyProgramId,
                                   Text storyAdsType);

    // Stories of the line-up strip: the story-content kind of common values.
    void logClickShortContent(Text contentId, Text contentName, Text programId, Text programName,
                              Text genreIdLevel1, Text genreIdLevel2, Text cast);
    // This and the remaining strip calls down to logClickHere repeat the seven arguments of
    // logClickShortContent in the same order. They match the fields of StoryContentValues, and the
    // genre arguments are ids, not genre names.
    void logClickCloseContent(Text contentId, Text contentName, Text programId, Text programName,
                              Text genreIdLevel1, Text genreIdLevel2, Text cast);
    void logCompleteContent(Text contentId, Text contentName, Text programId, Text programName,
                            Text genreIdLevel1, Text genreIdLevel2, Text cast);
    void logSwipePreviousContent(Text contentId, Text contentName, Text programId, Text programName,
                                 Text genreIdLevel1, Text genreIdLevel2, Text cast);
    void logSwipeNextContent(Text contentId, Text contentName, Text programId, Text programName,
                             Text genreIdLevel1, Text genreIdLevel2, Text cast);
    void logClickPreviousContent(Text contentId, Text contentName, Text programId, Text programName,
                                 Text genreIdLevel1, Text genreIdLevel2, Text cast);
    void logClickNextContent(Text contentId, Text contentName, Text programId, Text programName,
                             Text genreIdLevel1, Text genreIdLevel2, Text cast);
    void logClickHere(Text contentId, Text contentName, Text programId, Text programName, Text genreIdLevel1,
                      Text genreIdLevel2, Text cast);

protected:
    // Protected, so the class can serve only as a base and is not created on its own.
    AnalyticHomeEvents() = default;
    // Being protected, it also keeps outside code from deleting an object through a pointer to
    // this class.
    ~AnalyticHomeEvents() = default;
};

} // namespace orvo
