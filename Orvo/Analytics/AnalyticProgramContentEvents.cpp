/*
 * Reports what a user does with a programme's content when it is reached from the home page, the
 * library or search, along with season, bookmark and programme-share events. Clicks, list
 * additions and shares on content run through logContentAction, which builds one five-entry list
 * for all of them. Library and search plays fill a ProgramContentPlayValues for the inherited
 * builder, while the home page play writes its own list. These paths end in sendWithUser, whereas
 * the season, search-bookmark and programme-share events go through plain send. Library methods
 * take the program name before the id, unlike the home page and search ones.
 */
#include "Analytics/AnalyticProgramContentEvents.hpp"

#include <utility>

namespace orvo {

// Builds the list for nine events, which differ only in their name and in which program entry
// leads. The id always comes before the name in the arguments, whatever nameFirst says; the flag
// affects the order of sending alone. For id "42" and name "News", true gives program_name=News,
// program_id=42, and false gives the reverse order.
void AnalyticProgramContentEvents::logContentAction(Text programId, Text programName, bool nameFirst,
                                                    Text contentName, Text contentType, Text contentId,
                                                    Text eventName) {
    // Key and value are tied together in a pair before the order is chosen, so a swap moves whole
    // entries and a value can't end up under the other key.
    std::pair<std::string, std::string> id{"program_id", programId};
    std::pair<std::string, std::string> name{"program_name", programName};
    // The two conditions must stay opposite. If both picked the same pair, one program entry would
    // be sent twice and the other would be lost.
    sendWithUser(eventName, {nameFirst ? name : id,
                             nameFirst ? id : name,
                             {"content_name", contentName},
                             {"content_type", contentType},
                             {"content_id", contentId}});
}

// Takes the id first, so its arguments go on to logContentAction in the order they came, and
// program_id leads the event.
void AnalyticProgramContentEvents::logHomepageProgramContentClicked(Text programId, Text programName,
                                                                    Text contentName, Text contentType,
                                                                    Text contentId) {
    logContentAction(programId, programName, false, contentName, contentType, contentId,
                     "homepage_program_content_clicked");
}

// The name comes first in these arguments but second in logContentAction, so the call swaps them
// back. Passing them straight through would compile and send the name as the id. The true flag
// then puts program_name at the head of the event, as in the other library events.
void AnalyticProgramContentEvents::logLibraryProgramContentClicked(Text programName, Text programId,
                                                                   Text contentName, Text contentType,
                                                                   Text contentId) {
    logContentAction(programId, programName, true, contentName, contentType, contentId,
                     "library_program_content_clicked");
}

void AnalyticProgramContentEvents::logSearchProgramContentClicked(Text programId, Text programName,
                                                                  Text contentName, Text contentType,
                                                                  Text contentId) {
    logContentAction(programId, programName, false, contentName, contentType, contentId,
                     "search_program_content_clicked");
}

// Writes its own list because it sends "video_duration" before "duration", the reverse of
// logProgramContentPlayEvent. Moving it to that builder would change the order of the event. The
// arguments still take duration first, as the other two play methods do.
void AnalyticProgramContentEvents::logHomepageProgramContentPlay(Text programId, Text programName,
                                                                 Text contentName, Text contentType,
                                                                 Text contentId, Text duration,
                                                                 Text videoDuration) {
    sendWithUser("homepage_program_content_play", {{"program_id", programId},
                                                   {"program_name", programName},
                                                   {"content_name", contentName},
                                                   {"content_type", contentType},
                                                   {"content_id", contentId},
                                                   {"video_duration", videoDuration},
                                                   {"duration", duration}});
}

// The program name fills the first pair and the id the second, so a call with "News" and "42"
// starts with program_name=News, program_id=42. Designated initializers must follow the order in
// which ProgramContentPlayValues declares its fields, so reordering that struct would stop this
// call from compiling.
void AnalyticProgramContentEvents::logLibraryProgramContentPlay(Text programName, Text programId,
                                                                Text contentName, Text contentType,
                                                                Text contentId, Text duration,
                                                                Text videoDuration) {
    logProgramContentPlayEvent({.firstKey = "program_name",
                                .firstValue = programName,
                                .secondKey = "program_id",
                                .secondValue = programId,
                                .contentName = contentName,
                                .contentType = contentType,
                                .contentId = contentId,
                                .duration = duration,
                                .videoDuration = videoDuration},
                               "library_program_content_play");
}

// Fills the same struct as the library play, with the two leading pairs exchanged: program_id
// first, then program_name. Each key has to move together with its value.
void AnalyticProgramContentEvents::logSearchProgramContentPlay(Text programId, Text programName,
                                                               Text contentName, Text contentType,
                                                               Text contentId, Text duration,
                                                               Text videoDuration) {
    logProgramContentPlayEvent({.firstKey = "program_id",
                                .firstValue = programId,
                                .secondKey = "program_name",
                                .secondValue = programName,
                                .contentName = contentName,
                                .contentType = contentType,
                                .contentId = contentId,
                                .duration = duration,
                                .videoDuration = videoDuration},
                               "search_program_content_play");
}

// The event carries the program and content but no status, unlike program_season_bookmark, so it
// can't tell whether an item was added or removed.
void AnalyticProgramContentEvents::logHomepageProgramContentAddMylistClicked(Text programId, Text programName,
                                                                             Text contentName,
                                                                             Text contentType,
                                                                             Text contentId) {
    logContentAction(programId, programName, false, contentName, contentType, contentId,
                     "homepage_program_content_add_mylist_clicked");
}

// As in the other library methods, the arguments start with the name, and the call puts the id
// back in front for logContentAction.
void AnalyticProgramContentEvents::logLibraryProgramContentAddMylistClicked(Text programName, Text programId,
                                                                            Text contentName,
                                                                            Text contentType,
                                                                            Text contentId) {
    logContentAction(programId, programName, true, contentName, contentType, contentId,
                     "library_program_content_add_mylist_clicked");
}

void AnalyticProgramContentEvents::logSearchProgramContentAddMylistClicked(Text programId, Text programName,
                                                                           Text contentName, Text contentType,
                                                                           Text contentId) {
    logContentAction(programId, programName, false, contentName, contentType, contentId,
                     "search_program_content_add_mylist_clicked");
}

// Carries no destination; logShareProgram is the method here that sends one, under "to".
void AnalyticProgramContentEvents::logHomepageProgramContentShareClicked(Text programId, Text programName,
                                                                         Text contentName, Text contentType,
                                                                         Text contentId) {
    logContentAction(programId, programName, false, contentName, contentType, contentId,
                     "homepage_program_content_share_clicked");
}

// The name and id are swapped in the call here too, because logContentAction expects the id first.
void AnalyticProgramContentEvents::logLibraryProgramContentShareClicked(Text programName, Text programId,
                                                                        Text contentName, Text contentType,
                                                                        Text contentId) {
    logContentAction(programId, programName, true, contentName, contentType, contentId,
                     "library_program_content_share_clicked");
}

void AnalyticProgramContentEvents::logSearchProgramContentShareClicked(Text programId, Text programName,
                                                                       Text contentName, Text contentType,
                                                                       Text contentId) {
    logContentAction(programId, programName, false, contentName, contentType, contentId,
                     "search_program_content_share_clicked");
}

// Sends its ten values exactly as given, in the order of its arguments. The status is plain text
// that isn't checked, so the caller decides its wording. The list has no user or time entry.
void AnalyticProgramContentEvents::logProgramSeasonBookmark(Text seasonId, Text seasonName, Text contentId,
                                                            Text contentType, Text contentName,
                                                            Text programName, Text programId, Text genreId,
                                                            Text genreName, Text status) {
    send("program_season_bookmark", {{"season_id", seasonId},
                                     {"season_name", seasonName},
                                     {"content_id", contentId},
                                     {"content_type", contentType},
                                     {"content_name", contentName},
                                     {"program_name", programName},
                                     {"program_id", programId},
                                     {"genre_id", genreId},
                                     {"genre_name", genreName},
                                     {"status", status}});
}

// Takes the arguments of logProgramSeasonBookmark without the status. The fixed "identity" entry
// stands fourth, right after content_id, and makes this list ten entries long as well.
void AnalyticProgramContentEvents::logProgramSeasonShared(Text seasonId, Text seasonName, Text contentId,
                                                          Text contentType, Text contentName,
                                                          Text programName, Text programId, Text genreId,
                                                          Text genreName) {
    send("program_season_shared", {{"season_id", seasonId},
                                   {"season_name", seasonName},
                                   {"content_id", contentId},
                                   {"identity", "season_program_detail"},
                                   {"content_type", contentType},
                                   {"content_name", contentName},
                                   {"program_name", programName},
                                   {"program_id", programId},
                                   {"genre_id", genreId},
                                   {"genre_name", genreName}});
}

// The type is the first argument but the id is the first entry, so callers should follow the
// signature and not the order of the event.
void AnalyticProgramContentEvents::logSearchBookmarkClicked(Text contentType, Text contentId, Text status) {
    send("search_bookmark_clicked",
         {{"content_id", contentId}, {"content_type", contentType}, {"status", status}});
}

// Concerns the programme as a whole, so no content values are sent.
void AnalyticProgramContentEvents::logShareProgram(Text programId, Text programName, Text destination) {
    send("share_program", {{"program_id", programId}, {"program_name", programName}, {"to", destination}});
}

} // namespace orvo
