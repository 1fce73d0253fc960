#include "Analytics/AnalyticHomeEvents.hpp"

namespace orvo {

void AnalyticHomeEvents::logHomepageContentClicked(Text homepageTitle, Text contentType, Text contentId,
                                                   Text contentName, Text programName, Text genre,
                                                   Text portraitImage, Text landscapeImage) {
    logHomepageContentEvent({.homepageTitle = homepageTitle,
                             .contentType = contentType,
                             .contentId = contentId,
                             .contentName = contentName,
                             .programName = programName,
                             .genre = genre,
                             .portraitImage = portraitImage,
                             .landscapeImage = landscapeImage},
                            "homepage_content_clicked");
}

void AnalyticHomeEvents::logHomepageLiveEventClicked(Text homepageTitle, Text contentType, Text contentId,
                                                     Text contentName, Text programName, Text genre,
                                                     Text portraitImage, Text landscapeImage) {
    logHomepageContentEvent({.homepageTitle = homepageTitle,
                             .contentType = contentType,
                             .contentId = contentId,
                             .contentName = contentName,
                             .programName = programName,
                             .genre = genre,
                             .portraitImage = portraitImage,
                             .landscapeImage = landscapeImage},
                            "homepage_live_event_clicked");
}

void AnalyticHomeEvents::logHomepageSpecialEventClicked(Text homepageTitle, Text contentType, Text contentId,
                                                        Text contentName, Text programName, Text genre,
                                                        Text portraitImage, Text landscapeImage) {
    logHomepageContentEvent({.homepageTitle = homepageTitle,
                             .contentType = contentType,
                             .contentId = contentId,
                             .contentName = contentName,
                             .programName = programName,
                             .genre = genre,
                             .portraitImage = portraitImage,
                             .landscapeImage = landscapeImage},
                            "homepage_special_event_clicked");
}

void AnalyticHomeEvents::logHomepageContentPlay(Text homepageTitle, Text contentType, Text contentId,
                                                Text contentName, Text programName, Text genre,
                                                Text portraitImage, Text landscapeImage, Text duration,
                                                Text videoDuration) {
    sendWithUser("homepage_content_play", {{"hompage_title", homepageTitle},
                                           {"content_type", contentType},
                                           {"content_id", contentId},
                                           {"content_name", contentName},
                                           {"program_name", programName},
                                           {"genre", genre},
                                           {"portrait_image", portraitImage},
                                           {"landscape_image", landscapeImage},
                                           {"duration", duration},
                                           {"video_duration", videoDuration}});
}

void AnalyticHomeEvents::logSelectContent(Text id, Text contentType, Text contentName, Text genre) {
    send("select_content",
         {{"id", id}, {"content_type", contentType}, {"content_name", contentName}, {"genre", genre}});
}

void AnalyticHomeEvents::logHomepageBannerClicked(Text bannerId, Text bannerType, Text bannerTitle,
                                                  Text portraitImage, Text landscapeImage) {
    logHomepageBannerEvent({.bannerId = bannerId,
                            .bannerType = bannerType,
                            .bannerTitle = bannerTitle,
                            .portraitImage = portraitImage,
                            .landscapeImage = landscapeImage},
                           "homepage_banner_clicked");
}

void AnalyticHomeEvents::logHomepageBannerSwipe(Text bannerId, Text bannerType, Text bannerTitle,
                                                Text portraitImage, Text landscapeImage) {
    logHomepageBannerEvent({.bannerId = bannerId,
                            .bannerType = bannerType,
                            .bannerTitle = bannerTitle,
                            .portraitImage = portraitImage,
                            .landscapeImage = landscapeImage},
                           "homepage_banner_swipe");
}

void AnalyticHomeEvents::logExclusiveClicked() {
    logUserEvent("exclusive_clicked");
}
void AnalyticHomeEvents::logHomepageScrollVertical() {
    logUserEvent("homepage_scroll_vertical");
}
void AnalyticHomeEvents::logHomepageScrollHorizontal() {
    logUserEvent("homepage_scroll_horizontal");
}
void AnalyticHomeEvents::logHomepageRefresh() {
    logUserEvent("homepage_refresh");
}

void AnalyticHomeEvents::logClickShowMore(Text sectionName) {
    logSingleValueEvent(sectionName, "section_name", "click_show_more");
}

void AnalyticHomeEvents::logHomeClicked() {
    logMainTabEvent("home_clicked");
}
void AnalyticHomeEvents::logLiveeventClicked() {
    logUserEvent("liveevent_clicked");
}
void AnalyticHomeEvents::logLivetvClicked() {
    logMainTabEvent("livetv_clicked");
}

void AnalyticHomeEvents::logBottomMenuClicked() {
    const std::string stored = userIdWithoutDeviceFallback();
    send("bottom_menu_clicked", {{"users_id", stored.empty() ? "Orvo" : "Orvo " + stored},
                                 {"button_name", "rozudu"},
                                 {"pillar", "general"},
                                 {"date_time", dateTime()}});
}

void AnalyticHomeEvents::logHomepageLiveEventClickedInLiveEvents(Text contentId, Text contentName) {
    logContentIdNameEvent(contentId, contentName, "homepage_live_event_clicked");
}

void AnalyticHomeEvents::logHomepageLiveEventTabClicked(Text tabName) {
    send("homepage_live_event_tab_clicked",
         {{"users_id", ""}, {"date_time", dateTime()}, {"tab_name", tabName}});
}

void AnalyticHomeEvents::logHomepageStoryClicked(Text storyProgramName, Text storyType, Text storyProgramId) {
    logHomepageStoryNextEvent(storyProgramName, storyType, storyProgramId, "homepage_story_clicked");
}

void AnalyticHomeEvents::logHomepageStoryView(Text storyProgramName, Text storyType, Text storyProgramId) {
    logHomepageStoryEvent(storyProgramName, storyType, storyProgramId, "homepage_story_view");
}

void AnalyticHomeEvents::logHomepageStorySwipePrevious(Text storyProgramName, Text storyType,
                                                       Text storyProgramId) {
    logHomepageStoryEvent(storyProgramName, storyType, storyProgramId, "homepage_story_swipe_previous");
}

void AnalyticHomeEvents::logHomepageStorySwipeNext(Text storyProgramName, Text storyType,
                                                   Text storyProgramId) {
    logHomepageStoryNextEvent(storyProgramName, storyType, storyProgramId, "homepage_story_swipe_next");
}

void AnalyticHomeEvents::logHomepageStoryClickPrevious(Text storyProgramName, Text storyType,
                                                       Text storyProgramId) {
    logHomepageStoryEvent(storyProgramName, storyType, storyProgramId, "homepage_story_click_previous");
}

void AnalyticHomeEvents::logHomepageStoryClickNext(Text storyProgramName, Text storyType,
                                                   Text storyProgramId) {
    logHomepageStoryNextEvent(storyProgramName, storyType, storyProgramId, "homepage_story_click_next");
}

void AnalyticHomeEvents::logHomepageStoryCloseButtonClicked(Text storyProgramId, Text storyProgramName,
                                                            Text storyType) {
    sendWithUser("homepage_story_close_button_clicked", {{"story_program_id", storyProgramId},
                                                         {"story_program_name", storyProgramName},
                                                         {"story_type", storyType}});
}

void AnalyticHomeEvents::logHomepageStoryClickHere(Text storyProgramName, Text storyType, Text storyProgramId,
                                                   Text storyAdsType) {
    // The ads type alone is sent as it comes.
    send("homepage_story_click_here", {{"users_id", usersId()},
                                       {"date_time", dateTime()},
                                       {"story_program_name", orNotAvailable(storyProgramName)},
                                       {"story_type", orNotAvailable(storyType)},
                                       {"story_program_id", orNotAvailable(storyProgramId)},
                                       {"story_ads_type", storyAdsType}});
}

void AnalyticHomeEvents::logClickShortContent(Text contentId, Text contentName, Text programId,
                                              Text programName, Text genreIdLevel1, Text genreIdLevel2,
                                              Text cast) {
    logStoryContentEvent({.contentId = contentId,
                          .contentName = contentName,
                          .programId = programId,
                          .programName = programName,
                          .genreIdLevel1 = genreIdLevel1,
                          .genreIdLevel2 = genreIdLevel2,
                          .cast = cast},
                         "click_short_content");
}

void AnalyticHomeEvents::logClickCloseContent(Text contentId, Text contentName, Text programId,
                                              Text programName, Text genreIdLevel1, Text genreIdLevel2,
                                              Text cast) {
    logStoryContentEvent({.contentId = contentId,
                          .contentName = contentName,
                          .programId = programId,
                          .programName = programName,
                          .genreIdLevel1 = genreIdLevel1,
                          .genreIdLevel2 = genreIdLevel2,
                          .cast = cast},
                         "click_close_content");
}

void AnalyticHomeEvents::logCompleteContent(Text contentId, Text contentName, Text programId,
                                            Text programName, Text genreIdLevel1, Text genreIdLevel2,
                                            Text cast) {
    logStoryContentEvent({.contentId = contentId,
                          .contentName = contentName,
                          .programId = programId,
                          .programName = programName,
                          .genreIdLevel1 = genreIdLevel1,
                          .genreIdLevel2 = genreIdLevel2,
                          .cast = cast},
                         "complete_content");
}

void AnalyticHomeEvents::logSwipePreviousContent(Text contentId, Text contentName, Text programId,
                                                 Text programName, Text genreIdLevel1, Text genreIdLevel2,
                                                 Text cast) {
    logStoryContentEvent({.contentId = contentId,
                          .contentName = contentName,
                          .programId = programId,
                          .programName = programName,
                          .genreIdLevel1 = genreIdLevel1,
                          .genreIdLevel2 = genreIdLevel2,
                          .cast = cast},
                         "swipe_previous_content");
}

void AnalyticHomeEvents::logSwipeNextContent(Text contentId, Text contentName, Text programId,
                                             Text programName, Text genreIdLevel1, Text genreIdLevel2,
                                             Text cast) {
    logStoryContentEvent({.contentId = contentId,
                          .contentName = contentName,
                          .programId = programId,
                          .programName = programName,
                          .genreIdLevel1 = genreIdLevel1,
                          .genreIdLevel2 = genreIdLevel2,
                          .cast = cast},
                         "swipe_next_content");
}

void AnalyticHomeEvents::logClickPreviousContent(Text contentId, Text contentName, Text programId,
                                                 Text programName, Text genreIdLevel1, Text genreIdLevel2,
                                                 Text cast) {
    logStoryContentEvent({.contentId = contentId,
                          .contentName = contentName,
                          .programId = programId,
                          .programName = programName,
                          .genreIdLevel1 = genreIdLevel1,
                          .genreIdLevel2 = genreIdLevel2,
                          .cast = cast},
                         "click_previous_content");
}

void AnalyticHomeEvents::logClickNextContent(Text contentId, Text contentName, Text programId,
                                             Text programName, Text genreIdLevel1, Text genreIdLevel2,
                                             Text cast) {
    logStoryContentEvent({.contentId = contentId,
                          .contentName = contentName,
                          .programId = programId,
                          .programName = programName,
                          .genreIdLevel1 = genreIdLevel1,
                          .genreIdLevel2 = genreIdLevel2,
                          .cast = cast},
                         "click_next_content");
}

void AnalyticHomeEvents::logClickHere(Text contentId, Text contentName, Text programId, Text programName,
                                      Text genreIdLevel1, Text genreIdLevel2, Text cast) {
    logStoryContentEvent({.contentId = contentId,
                          .contentName = contentName,
                          .programId = programId,
                          .programName = programName,
                          .genreIdLevel1 = genreIdLevel1,
                          .genreIdLevel2 = genreIdLevel2,
                          .cast = cast},
                         "click_here");
}

} // namespace orvo
