/*
 * Turns each programme action into one named analytics event with a list of text keys and values,
 * which then goes to the base class AnalyticEventBuilders. A method takes one of three paths: it
 * lists its own pairs for sendWithUser or send, it calls one of two private helpers that do so for
 * a repeated shape, or it fills in the arguments of an inherited builder. The class adds no data
 * members and no method relies on another having run, so events may be logged in any order. All
 * parameters are of type Text and their order differs between variants, so swapped arguments still
 * compile.
 */
#include "Analytics/AnalyticProgramEvents.hpp"

namespace orvo {

// Covers the events that need the programme id and name plus one value whose key varies. The key
// is an argument, so one body serves "program_type", "tab_name" and "season". For example,
// programId "12", programName "News", thirdKey "season" and thirdValue "2" give program_id=12,
// program_name=News, season=2.
void AnalyticProgramEvents::logProgramTriple(Text programId, Text programName, Text thirdKey, Text thirdValue,
                                             Text eventName) {
    // The event name is the helper's last parameter but the first argument of sendWithUser, so it
    // moves to the front here.
    sendWithUser(eventName,
                 {{"program_id", programId}, {"program_name", programName}, {thirdKey, thirdValue}});
}

// Differs from logProgramTriple in two ways: the name comes before the id, both in the parameters
// and in the pairs, and the third key is fixed to "program_type". A caller that moves from one
// helper to the other must swap its first two arguments.
void AnalyticProgramEvents::logProgramNameFirst(Text programName, Text programId, Text programType,
                                                Text eventName) {
    sendWithUser(eventName,
                 {{"program_name", programName}, {"program_id", programId}, {"program_type", programType}});
}

// Builds its own list because neither helper has room for six pairs. It reports the genre and both
// images, and no programme type, unlike the library and search click events below.
void AnalyticProgramEvents::logHomepageProgramClicked(Text homeSectionTitle, Text programId, Text programName,
                                                      Text genre, Text portraitImage, Text landscapeImage) {
    sendWithUser("homepage_program_clicked", {{"hompage_title", homeSectionTitle},
                                              {"program_id", programId},
                                              {"program_name", programName},
                                              {"genre", genre},
                                              {"portrait_image", portraitImage},
                                              {"landscape_image", landscapeImage}});
}

// The parameters already have the order that logProgramNameFirst expects, name then id, so they
// pass straight through.
void AnalyticProgramEvents::logLibraryProgramClicked(Text programName, Text programId, Text programType) {
    logProgramNameFirst(programName, programId, programType, "library_program_clicked");
}

// Carries the same three values as the library click but with the id first, which is why it goes
// through logProgramTriple and has to name the "program_type" key itself.
void AnalyticProgramEvents::logSearchProgramClicked(Text programId, Text programName, Text programType) {
    logProgramTriple(programId, programName, "program_type", programType, "search_program_clicked");
}

// The tab name travels as the variable third value. A call with "12", "News" and "Extras" sends
// program_id=12, program_name=News, tab_name=Extras.
void AnalyticProgramEvents::logHomepageProgramTabClicked(Text programId, Text programName, Text tabName) {
    logProgramTriple(programId, programName, "tab_name", tabName, "homepage_program_tab_clicked");
}

// Same pairs as the homepage tab event, so only the event name tells the two apart.
void AnalyticProgramEvents::logSearchProgramTabClicked(Text programId, Text programName, Text tabName) {
    logProgramTriple(programId, programName, "tab_name", tabName, "search_program_tab_clicked");
}

// Reports the list of seasons being used, as opposed to a season being picked or the list being
// closed, which have their own event names below. All of them send the season under the same
// "season" key.
void AnalyticProgramEvents::logHomepageProgramSeasonListClicked(Text programId, Text programName,
                                                                Text season) {
    logProgramTriple(programId, programName, "season", season, "homepage_program_season_list_clicked");
}

// Takes the id first although many library methods here take the name first, because it goes
// through logProgramTriple. Passing the name first would compile and file each value under the
// other's key.
void AnalyticProgramEvents::logLibraryProgramSeasonListClicked(Text programId, Text programName,
                                                               Text season) {
    logProgramTriple(programId, programName, "season", season, "library_program_season_list_clicked");
}

// Completes the three season list variants, which share one parameter order and one set of keys.
void AnalyticProgramEvents::logSearchProgramSeasonListClicked(Text programId, Text programName, Text season) {
    logProgramTriple(programId, programName, "season", season, "search_program_season_list_clicked");
}

// Uses the same three pairs as logLibraryProgramClicked, so opening and leaving a library
// programme can be matched on identical keys.
void AnalyticProgramEvents::logLibraryProgramBackClicked(Text programName, Text programId, Text programType) {
    logProgramNameFirst(programName, programId, programType, "library_program_back_clicked");
}

// Reports the content name and the tab instead of the programme type that the library back event
// sends. Four pairs do not fit either helper, so the list is written out.
void AnalyticProgramEvents::logSearchProgramBackClicked(Text programId, Text programName, Text contentName,
                                                        Text tabName) {
    sendWithUser("search_program_back_clicked", {{"program_id", programId},
                                                 {"program_name", programName},
                                                 {"content_name", contentName},
                                                 {"tab_name", tabName}});
}

// A homepage event that takes the name first, unlike the homepage tab and season events. It also
// has no status, which the library and search trailer clicks do carry.
void AnalyticProgramEvents::logHomepageProgramTrailerClicked(Text programName, Text programId,
                                                             Text programType) {
    logProgramNameFirst(programName, programId, programType, "homepage_program_trailer_clicked");
}

// The parameter order and the pair order differ here: status is the last argument but the second
// pair.
void AnalyticProgramEvents::logSearchProgramTrailerClicked(Text programId, Text programName, Text programType,
                                                           Text status) {
    // Each value is matched to its key by name in this list, so reordering the pairs cannot mix up
    // values, while reordering the parameters would affect every caller.
    sendWithUser("search_program_trailer_clicked", {{"program_id", programId},
                                                    {"status", status},
                                                    {"program_name", programName},
                                                    {"program_type", programType}});
}

// Both durations arrive as text and are forwarded unchanged, so the caller decides their format.
// They sit next to each other in the signature, with duration before videoDuration.
void AnalyticProgramEvents::logHomepageProgramTrailerPlay(Text programId, Text programName, Text programType,
                                                          Text duration, Text videoDuration) {
    sendWithUser("homepage_program_trailer_play", {{"program_id", programId},
                                                   {"program_name", programName},
                                                   {"program_type", programType},
                                                   {"duration", duration},
                                                   {"video_duration", videoDuration}});
}

// Sends the same five keys as the homepage trailer play, but the name leads in both the parameters
// and the pairs.
void AnalyticProgramEvents::logLibraryProgramTrailerPlay(Text programName, Text programId, Text programType,
                                                         Text duration, Text videoDuration) {
    sendWithUser("library_program_trailer_play", {{"program_name", programName},
                                                  {"program_id", programId},
                                                  {"program_type", programType},
                                                  {"duration", duration},
                                                  {"video_duration", videoDuration}});
}

// Goes back to the id first order of the homepage variant, so code that switches between the three
// variants must reorder its arguments for the library one only.
void AnalyticProgramEvents::logSearchProgramTrailerPlay(Text programId, Text programName, Text programType,
                                                        Text duration, Text videoDuration) {
    sendWithUser("search_program_trailer_play", {{"program_id", programId},
                                                 {"program_name", programName},
                                                 {"program_type", programType},
                                                 {"duration", duration},
                                                 {"video_duration", videoDuration}});
}

// Status is the first argument here, while the library and search my list methods take it last.
// Those two also use logProgramActionEvent, whereas this one lists its pairs itself with status in
// front.
void AnalyticProgramEvents::logHomepageProgramAddMylistClicked(Text status, Text programName, Text programId,
                                                               Text programType) {
    sendWithUser("homepage_program_add_mylist_clicked", {{"status", status},
                                                         {"program_name", programName},
                                                         {"program_id", programId},
                                                         {"program_type", programType}});
}

// Sends no status or content name. The search share event further down carries both, so the share
// variants do not have the same set of keys.
void AnalyticProgramEvents::logHomepageProgramShareClicked(Text programName, Text programId,
                                                           Text programType) {
    logProgramNameFirst(programName, programId, programType, "homepage_program_share_clicked");
}

// Same arguments and pairs as the homepage share, with only the event name changed.
void AnalyticProgramEvents::logLibraryProgramShareClicked(Text programName, Text programId,
                                                          Text programType) {
    logProgramNameFirst(programName, programId, programType, "library_program_share_clicked");
}

// Has status first, like the homepage my list event, and adds the content name, which the library
// and search rating events do not send.
void AnalyticProgramEvents::logHomepageProgramRateClicked(Text status, Text programName, Text programId,
                                                          Text programType, Text contentName) {
    sendWithUser("homepage_program_rate_clicked", {{"status", status},
                                                   {"program_name", programName},
                                                   {"program_id", programId},
                                                   {"program_type", programType},
                                                   {"content_name", contentName}});
}

// Describes a season by its own id and name together with the content, programme, genre and
// images, eleven pairs in the same order as the parameters. The events that end in season_clicked
// for the homepage and search send one "season" value instead.
void AnalyticProgramEvents::logProgramSeasonClicked(Text seasonId, Text seasonName, Text contentId,
                                                    Text contentType, Text contentName, Text programName,
                                                    Text programId, Text genreId, Text genreName,
                                                    Text portraitImage, Text landscapeImage) {
    // Goes through send and lists no "users_id" or "date_time" pair, unlike the homepage and
    // search season events, which reach sendWithUser through logProgramTriple.
    send("program_season_clicked", {{"season_id", seasonId},
                                    {"season_name", seasonName},
                                    {"content_id", contentId},
                                    {"content_type", contentType},
                                    {"content_name", contentName},
                                    {"program_name", programName},
                                    {"program_id", programId},
                                    {"genre_id", genreId},
                                    {"genre_name", genreName},
                                    {"portrait_image", portraitImage},
                                    {"landscape_image", landscapeImage}});
}

// The close, list and pick events for seasons share their pairs, so the event name is the one part
// that separates closing from choosing. A wrong literal here would count as another action without
// any error.
void AnalyticProgramEvents::logHomepageProgramSeasonCloseClicked(Text programId, Text programName,
                                                                 Text season) {
    logProgramTriple(programId, programName, "season", season, "homepage_program_season_close_clicked");
}

// Keeps the id first order of the other two close variants, so the three can be called with the
// same arguments.
void AnalyticProgramEvents::logLibraryProgramSeasonCloseClicked(Text programId, Text programName,
                                                                Text season) {
    logProgramTriple(programId, programName, "season", season, "library_program_season_close_clicked");
}

// The season value is passed on as given, with no check that it is filled in.
void AnalyticProgramEvents::logSearchProgramSeasonCloseClicked(Text programId, Text programName,
                                                               Text season) {
    logProgramTriple(programId, programName, "season", season, "search_program_season_close_clicked");
}

// Reports the season that was picked. This event exists for the homepage and search, and the class
// has no library counterpart.
void AnalyticProgramEvents::logHomepageProgramSeasonClicked(Text programId, Text programName, Text season) {
    logProgramTriple(programId, programName, "season", season, "homepage_program_season_clicked");
}

// Mirrors the homepage method above and differs from it in the event name alone.
void AnalyticProgramEvents::logSearchProgramSeasonClicked(Text programId, Text programName, Text season) {
    logProgramTriple(programId, programName, "season", season, "search_program_season_clicked");
}

// The short form of logProgramSeasonClicked: it keeps the first four pairs, season id and name
// plus content id and type, and leaves out programme, genre and images.
void AnalyticProgramEvents::logSeasonClicked(Text seasonId, Text seasonName, Text contentId,
                                             Text contentType) {
    send("season_clicked", {{"season_id", seasonId},
                            {"season_name", seasonName},
                            {"content_id", contentId},
                            {"content_type", contentType}});
}

// The caller gives the programme id before the name, but the pairs list the name first.
void AnalyticProgramEvents::logMylistRelatedClicked(Text programId, Text programName, Text contentType,
                                                    Text contentId, Text contentName, Text genreId,
                                                    Text genreName) {
    // The last pair is a constant, not an argument: each event of this kind is marked with
    // identity "mylist". The share event below uses the same "identity" key with a value from its
    // caller.
    send("mylist_related_clicked", {{"program_name", programName},
                                    {"program_id", programId},
                                    {"content_type", contentType},
                                    {"content_id", contentId},
                                    {"content_name", contentName},
                                    {"genre_id", genreId},
                                    {"genre_name", genreName},
                                    {"identity", "mylist"}});
}

// Needs no arguments, since its values are read from the base class or fixed in the list.
void AnalyticProgramEvents::logClickGoToAltura() {
    // Fetches the user id and the time itself and calls send, which places these two pairs ahead
    // of "pillar". Switching to sendWithUser would mean removing them from this list.
    send("click_go_to_altura", {{"users_id", usersId()}, {"date_time", dateTime()}, {"pillar", "Video"}});
}

// The user id and the time come from the caller here, in contrast to logClickGoToAltura, which
// reads them from usersId() and dateTime(). They are the first and the last of nine arguments.
void AnalyticProgramEvents::logHomepageProgramButtonPlayClicked(Text usersIdValue, Text programId,
                                                                Text programTitle, Text programType,
                                                                Text contentId, Text contentTitle,
                                                                Text duration, Text videoDuration,
                                                                Text dateTimeValue) {
    // Naming each field ties a value to its meaning, which matters with nine arguments of one
    // type. C++ requires these names to follow the order in which the struct declares its fields,
    // so they cannot be rearranged freely.
    logProgramPlayButtonEvent({.usersIdValue = usersIdValue,
                               .programId = programId,
                               .programTitle = programTitle,
                               .programType = programType,
                               .contentId = contentId,
                               .contentTitle = contentTitle,
                               .duration = duration,
                               .videoDuration = videoDuration,
                               .dateTimeValue = dateTimeValue},
                              "homepage_program_button_play_clicked");
}

// Fills the same nine fields as the play button event, so a field added to one usually has to be
// considered for the other.
void AnalyticProgramEvents::logHomepageProgramFullscreenClicked(Text usersIdValue, Text programId,
                                                                Text programTitle, Text programType,
                                                                Text contentId, Text contentTitle,
                                                                Text duration, Text videoDuration,
                                                                Text dateTimeValue) {
    logProgramPlayButtonEvent({.usersIdValue = usersIdValue,
                               .programId = programId,
                               .programTitle = programTitle,
                               .programType = programType,
                               .contentId = contentId,
                               .contentTitle = contentTitle,
                               .duration = duration,
                               .videoDuration = videoDuration,
                               .dateTimeValue = dateTimeValue},
                              "homepage_program_fullscreen_clicked");
}

// The shared builder takes its keys as data. Here the pairs are program_name, program_id and
// program_type, in that order, with status as a separate field.
void AnalyticProgramEvents::logLibraryProgramRateClicked(Text programName, Text programId, Text programType,
                                                         Text status) {
    // Each key field must stay next to its own value field. If firstKey and secondKey were
    // exchanged without their values, the id would be reported as the name.
    logProgramActionEvent({.firstKey = "program_name",
                           .firstValue = programName,
                           .secondKey = "program_id",
                           .secondValue = programId,
                           .thirdKey = "program_type",
                           .thirdValue = programType,
                           .status = status},
                          "library_program_rate_clicked");
}

// Sends a status along with the three programme values, which is why it uses this builder and not
// logProgramNameFirst as the homepage trailer click does.
void AnalyticProgramEvents::logLibraryProgramTrailerClicked(Text programName, Text programId,
                                                            Text programType, Text status) {
    logProgramActionEvent({.firstKey = "program_name",
                           .firstValue = programName,
                           .secondKey = "program_id",
                           .secondValue = programId,
                           .thirdKey = "program_type",
                           .thirdValue = programType,
                           .status = status},
                          "library_program_trailer_clicked");
}

// Same fields as the rating and trailer events above, so the event name alone marks it as a my
// list action.
void AnalyticProgramEvents::logLibraryProgramAddMylistClicked(Text programName, Text programId,
                                                              Text programType, Text status) {
    logProgramActionEvent({.firstKey = "program_name",
                           .firstValue = programName,
                           .secondKey = "program_id",
                           .secondValue = programId,
                           .thirdKey = "program_type",
                           .thirdValue = programType,
                           .status = status},
                          "library_program_add_mylist_clicked");
}

// Puts program_id in the first slot and program_name in the second, the reverse of the library
// rating event, to follow its own parameter order.
void AnalyticProgramEvents::logSearchProgramRateClicked(Text programId, Text programName, Text programType,
                                                        Text status) {
    logProgramActionEvent({.firstKey = "program_id",
                           .firstValue = programId,
                           .secondKey = "program_name",
                           .secondValue = programName,
                           .thirdKey = "program_type",
                           .thirdValue = programType,
                           .status = status},
                          "search_program_rate_clicked");
}

// Takes status last, so a call copied from the homepage my list method, where status comes first,
// would compile and shift all four values.
void AnalyticProgramEvents::logSearchProgramAddMylistClicked(Text programId, Text programName,
                                                             Text programType, Text status) {
    logProgramActionEvent({.firstKey = "program_id",
                           .firstValue = programId,
                           .secondKey = "program_name",
                           .secondValue = programName,
                           .thirdKey = "program_type",
                           .thirdValue = programType,
                           .status = status},
                          "search_program_add_mylist_clicked");
}

// The third slot holds "content_name" here, not "program_type" as in the other events that use
// this builder. The builder allows this because the key is passed with the value.
void AnalyticProgramEvents::logSearchProgramShareClicked(Text programId, Text programName, Text contentName,
                                                         Text status) {
    logProgramActionEvent({.firstKey = "program_id",
                           .firstValue = programId,
                           .secondKey = "program_name",
                           .secondValue = programName,
                           .thirdKey = "content_name",
                           .thirdValue = contentName,
                           .status = status},
                          "search_program_share_clicked");
}

// Describes the homepage section and the content that was left, with genre and images. It takes
// the programme name but no programme id, so it cannot be matched by id with the library and
// search back events.
void AnalyticProgramEvents::logHomepageProgramBackClicked(Text homepageTitle, Text contentType,
                                                          Text contentId, Text contentName, Text programName,
                                                          Text genre, Text portraitImage,
                                                          Text landscapeImage) {
    logHomepageContentEvent({.homepageTitle = homepageTitle,
                             .contentType = contentType,
                             .contentId = contentId,
                             .contentName = contentName,
                             .programName = programName,
                             .genre = genre,
                             .portraitImage = portraitImage,
                             .landscapeImage = landscapeImage},
                            "homepage_program_back_clicked");
}

// The value goes before its key in this builder, the reverse of the pairs written elsewhere in the
// class. Both are text, so check the order when adding a similar call.
void AnalyticProgramEvents::logContentTabClicked(Text tabName) {
    logKeyValueEvent(tabName, "tab_name", "content_tab_clicked");
}

// Passes the prefix "program_" along with the id and name. It uses logIdNameEvent, while the
// scroll and show-more events below use logIdNameUserEvent.
void AnalyticProgramEvents::logWatchTrailer(Text programId, Text programName) {
    logIdNameEvent(programId, programName, "program_", "watch_trailer");
}

// Shares one builder with logProgramShareClicked. The key and value fields carry the one pair that
// differs between them, here "status".
void AnalyticProgramEvents::logProgramBookmarkClicked(Text contentId, Text contentType, Text status,
                                                      Text contentName, Text programName, Text programId,
                                                      Text genreId, Text genreName) {
    logProgramContentEvent({.contentId = contentId,
                            .contentType = contentType,
                            .key = "status",
                            .value = status,
                            .contentName = contentName,
                            .programName = programName,
                            .programId = programId,
                            .genreId = genreId,
                            .genreName = genreName},
                           "program_bookmark_clicked");
}

// Has the same parameter layout as the bookmark event, but the third argument is sent as
// "identity". A status passed here by mistake would be reported under that key.
void AnalyticProgramEvents::logProgramShareClicked(Text contentId, Text contentType, Text identity,
                                                   Text contentName, Text programName, Text programId,
                                                   Text genreId, Text genreName) {
    logProgramContentEvent({.contentId = contentId,
                            .contentType = contentType,
                            .key = "identity",
                            .value = identity,
                            .contentName = contentName,
                            .programName = programName,
                            .programId = programId,
                            .genreId = genreId,
                            .genreName = genreName},
                           "program_share_clicked");
}

// Identifies the programme whose related row was scrolled by id and name. The row's own items are
// not part of the event.
void AnalyticProgramEvents::logHomepageProgramRelatedScrollHorizontal(Text programId, Text programName) {
    logIdNameUserEvent(programId, programName, "program_", "homepage_program_related_scroll_horizontal");
}

// Same arguments and prefix as the homepage scroll event, so the two stay comparable as long as
// both keep "program_".
void AnalyticProgramEvents::logSearchProgramRelatedScrollHorizontal(Text programId, Text programName) {
    logIdNameUserEvent(programId, programName, "program_", "search_program_related_scroll_horizontal");
}

// Uses the same builder as the scroll events, so the event name is what separates expanding the
// text from scrolling.
void AnalyticProgramEvents::logHomepageProgramShowmoreClicked(Text programId, Text programName) {
    logIdNameUserEvent(programId, programName, "program_", "homepage_program_showmore_clicked");
}

// Matches the homepage show-more event in everything but its name.
void AnalyticProgramEvents::logSearchProgramShowmoreClicked(Text programId, Text programName) {
    logIdNameUserEvent(programId, programName, "program_", "search_program_showmore_clicked");
}

// Takes no arguments, so unlike the homepage and search variants the event does not say which
// programme was on screen.
void AnalyticProgramEvents::logLibraryProgramRelatedScrollHorizontal() {
    logUserEvent("library_program_related_scroll_horizontal");
}

// Also carries no programme, so library show-more counts cannot be split by programme from this
// event alone.
void AnalyticProgramEvents::logLibraryProgramShowmoreClicked() {
    logUserEvent("library_program_showmore_clicked");
}

} // namespace orvo
