/*
 * Turns user actions in search, the explore tab and the exclusive section into named analytics
 * events. The public methods supply a fixed event name, plus field keys where there are values to
 * send, and hand both to a builder inherited from AnalyticEventBuilders. Events without arguments
 * use logMainTabEvent or logUserEvent, most with a single value use a keyed builder, and wider
 * ones pass a list of key and value pairs to send or sendWithUser. The methods keep no state of
 * their own and do not check or change their arguments.
 */
#include "Analytics/AnalyticSearchEvents.hpp"

namespace orvo {

// Built by logMainTabEvent, while the other events without arguments in this class go through
// logUserEvent.
void AnalyticSearchEvents::logSearchClicked() {
    logMainTabEvent("search_clicked");
}
void AnalyticSearchEvents::logExclusiveLibraryClicked() {
    logUserEvent("exclusive_library_clicked");
}
void AnalyticSearchEvents::logLibrarySearchFormClicked() {
    logUserEvent("library_search_form_clicked");
}
void AnalyticSearchEvents::logLibraryCategoryClicked() {
    logUserEvent("library_category_clicked");
}
void AnalyticSearchEvents::logSearchScrollVertical() {
    logUserEvent("search_scroll_vertical");
}
void AnalyticSearchEvents::logSearchClearKeywordClicked() {
    logUserEvent("search_clear_keyword_clicked");
}
void AnalyticSearchEvents::logExclusiveScrollVertical() {
    logUserEvent("exclusive_scroll_vertical");
}

// The keyed builders take the value first, then its key, then the event name, whereas send and
// sendWithUser start with the event name. A keyword of "news" is passed on with the key "search".
void AnalyticSearchEvents::logSearchBackClicked(Text keyword) {
    logKeyedUserEvent(keyword, "search", "search_back_clicked");
}

void AnalyticSearchEvents::logExclusiveTabClicked(Text tabName) {
    logKeyedUserEvent(tabName, "tab_name", "exclusive_tab_clicked");
}

void AnalyticSearchEvents::logSearchKeyword(Text keyword) {
    sendWithUser("search_keyword", {{"search", keyword}});
}

// The keyword's key is "keyword" here but "search" in logSearchKeyword, so anything that reads
// both events has to look under two keys.
void AnalyticSearchEvents::logExploreContentByKeyword(Text keyword) {
    logKeyValueEvent(keyword, "keyword", "explore_content_by_keyword");
}

// The name comes before the id, the opposite of logExploreCategoryClicked. Both are Text, so
// swapped arguments still compile and would put the id under "selected_genre_name".
void AnalyticSearchEvents::logExploreGenre(Text genreName, Text genreId) {
    send("explore_genre", {{"selected_genre_name", genreName}, {"selected_genre_id", genreId}});
}

void AnalyticSearchEvents::logExploreCategoryClicked(Text genreId, Text genreName, Text genreImage) {
    send("explore_category_clicked",
         {{"genre_id", genreId}, {"genre_name", genreName}, {"genre_image", genreImage}});
}

void AnalyticSearchEvents::logSearchTabClicked(Text programId, Text programName, Text contentName,
                                               Text tabName) {
    sendWithUser("search_tab_clicked", {{"program_id", programId},
                                        {"program_name", programName},
                                        {"content_name", contentName},
                                        {"tab_name", tabName}});
}

// Uses send, unlike logSearchTabClicked, which uses sendWithUser. The list starts with the program
// name although the id is the first parameter; each value is tied to its key by its pair, not by
// its position.
void AnalyticSearchEvents::logSearchContentClicked(Text programId, Text programName, Text contentType,
                                                   Text contentId, Text contentName, Text portraitImage,
                                                   Text landscapeImage) {
    send("search_content_clicked", {{"program_name", programName},
                                    {"program_id", programId},
                                    {"content_type", contentType},
                                    {"content_id", contentId},
                                    {"content_name", contentName},
                                    {"portrait_image", portraitImage},
                                    {"landscape_image", landscapeImage}});
}

void AnalyticSearchEvents::logSearchPhotoSlideNext(Text programId, Text programName) {
    logIdNameUserEvent(programId, programName, "program_", "search_photo_slide_next");
}

void AnalyticSearchEvents::logSearchPhotoSlidePrevious(Text programId, Text programName) {
    logIdNameUserEvent(programId, programName, "program_", "search_photo_slide_previous");
}

// Keeps the three keys identical for the profile, next-slide and previous-slide events. For
// example, logExclusivePhotoSlideNext("12", "News", "photos") sends "exclusive_photo_slide_next"
// with program_id "12", program_name "News" and tab_name "photos".
void AnalyticSearchEvents::logExclusiveProgramEvent(Text programId, Text programName, Text tabName,
                                                    Text eventName) {
    sendWithUser(eventName,
                 {{"program_id", programId}, {"program_name", programName}, {"tab_name", tabName}});
}

void AnalyticSearchEvents::logExclusiveProfileProgramClicked(Text programId, Text programName, Text tabName) {
    logExclusiveProgramEvent(programId, programName, tabName, "exclusive_profile_program_clicked");
}

void AnalyticSearchEvents::logExclusivePhotoSlideNext(Text programId, Text programName, Text tabName) {
    logExclusiveProgramEvent(programId, programName, tabName, "exclusive_photo_slide_next");
}

void AnalyticSearchEvents::logExclusivePhotoSlidePrevious(Text programId, Text programName, Text tabName) {
    logExclusiveProgramEvent(programId, programName, tabName, "exclusive_photo_slide_previous");
}

// Takes no program id, so the program is identified by its name alone, unlike in the share event
// below.
void AnalyticSearchEvents::logExclusiveContentClicked(Text contentType, Text contentId, Text contentName,
                                                      Text programName, Text genre, Text portraitImage,
                                                      Text landscapeImage) {
    sendWithUser("exclusive_content_clicked", {{"content_type", contentType},
                                               {"content_id", contentId},
                                               {"content_name", contentName},
                                               {"program_name", programName},
                                               {"genre", genre},
                                               {"portrait_image", portraitImage},
                                               {"landscape_image", landscapeImage}});
}

// Repeats the seven keys of logExclusiveContentClicked, so a click and a play of the same content
// can be matched field by field, and adds two lengths. Both lengths arrive as Text, so the caller
// decides their unit and format.
void AnalyticSearchEvents::logExclusiveContentPlay(Text contentType, Text contentId, Text contentName,
                                                   Text programName, Text genre, Text portraitImage,
                                                   Text landscapeImage, Text duration, Text videoDuration) {
    sendWithUser("exclusive_content_play", {{"content_type", contentType},
                                            {"content_id", contentId},
                                            {"content_name", contentName},
                                            {"program_name", programName},
                                            {"genre", genre},
                                            {"portrait_image", portraitImage},
                                            {"landscape_image", landscapeImage},
                                            {"duration", duration},
                                            {"video_duration", videoDuration}});
}

// Describes a content item and a photo in one event. No branch picks between them, so a caller
// sharing only one of the two still has to pass something for the other's fields.
void AnalyticSearchEvents::logExclusiveShareClicked(Text programId, Text programName, Text contentName,
                                                    Text contentType, Text contentId, Text tabName,
                                                    Text photoId, Text photoImage, Text photoUrl) {
    sendWithUser("exclusive_share_clicked", {{"program_id", programId},
                                             {"program_name", programName},
                                             {"content_name", contentName},
                                             {"content_type", contentType},
                                             {"content_id", contentId},
                                             {"tab_name", tabName},
                                             {"photo_id", photoId},
                                             {"photo_image", photoImage},
                                             {"photo_url", photoUrl}});
}

} // namespace orvo
