/*
 * Declares one method per programme event, grouped by whether the method lists its own pairs or
 * fills in a builder from AnalyticEventBuilders. Each method takes its values as Text and returns
 * nothing, so a caller gets no result to check. The order of the arguments is set per method and
 * not per screen, so it has to be read from each declaration. Two private helpers serve the shapes
 * that repeat in the first group.
 */
#pragma once

#include "Analytics/AnalyticEventBuilders.hpp"

namespace orvo {

// The events of one programme: its page, tabs, seasons, trailer, my list, share, rating, related
// programmes and show-more, mostly in "homepage_", "library_" and "search_" variants that the
// reporting screen picks from its TypeAnalytic.
class AnalyticProgramEvents : public virtual AnalyticEventBuilders {
public:
    // Methods that build their own dictionary.
    void logHomepageProgramClicked(Text homeSectionTitle, Text programId, Text programName, Text genre,
                                   Text portraitImage, Text landscapeImage);
    // Name before id here, id before name in the search variant on the next line. With "News" and
    // "12", the library call is ("News", "12", type) and the search call is ("12", "News", type).
    void logLibraryProgramClicked(Text programName, Text programId, Text programType);
    void logSearchProgramClicked(Text programId, Text programName, Text programType);
    void logHomepageProgramTabClicked(Text programId, Text programName, Text tabName);
    void logSearchProgramTabClicked(Text programId, Text programName, Text tabName);
    void logHomepageProgramSeasonListClicked(Text programId, Text programName, Text season);
    // The library season methods take the id first, unlike the library click, back, share and
    // trailer methods.
    void logLibraryProgramSeasonListClicked(Text programId, Text programName, Text season);
    void logSearchProgramSeasonListClicked(Text programId, Text programName, Text season);
    void logLibraryProgramBackClicked(Text programName, Text programId, Text programType);
    // Four values against three in the library variant, with content name and tab in place of the
    // programme type.
    void logSearchProgramBackClicked(Text programId, Text programName, Text contentName, Text tabName);
    void logHomepageProgramTrailerClicked(Text programName, Text programId, Text programType);
    void logSearchProgramTrailerClicked(Text programId, Text programName, Text programType, Text status);
    void logHomepageProgramTrailerPlay(Text programId, Text programName, Text programType, Text duration,
                                       Text videoDuration);
    void logLibraryProgramTrailerPlay(Text programName, Text programId, Text programType, Text duration,
                                      Text videoDuration);
    void logSearchProgramTrailerPlay(Text programId, Text programName, Text programType, Text duration,
                                     Text videoDuration);
    // Status leads here and in logHomepageProgramRateClicked. The other methods that take a status
    // have it later in the list.
    void logHomepageProgramAddMylistClicked(Text status, Text programName, Text programId, Text programType);
    void logHomepageProgramShareClicked(Text programName, Text programId, Text programType);
    void logLibraryProgramShareClicked(Text programName, Text programId, Text programType);
    void logHomepageProgramRateClicked(Text status, Text programName, Text programId, Text programType,
                                       Text contentName);
    // The fullest of the season events. The homepage and search season methods take a single
    // season text instead of an id and a name.
    void logProgramSeasonClicked(Text seasonId, Text seasonName, Text contentId, Text contentType,
                                 Text contentName, Text programName, Text programId, Text genreId,
                                 Text genreName, Text portraitImage, Text landscapeImage);
    void logHomepageProgramSeasonCloseClicked(Text programId, Text programName, Text season);
    void logLibraryProgramSeasonCloseClicked(Text programId, Text programName, Text season);
    void logSearchProgramSeasonCloseClicked(Text programId, Text programName, Text season);
    void logHomepageProgramSeasonClicked(Text programId, Text programName, Text season);
    void logSearchProgramSeasonClicked(Text programId, Text programName, Text season);
    // Names no programme, so use it where the season and content ids are enough to place the
    // event.
    void logSeasonClicked(Text seasonId, Text seasonName, Text contentId, Text contentType);
    void logMylistRelatedClicked(Text programId, Text programName, Text contentType, Text contentId,
                                 Text contentName, Text genreId, Text genreName);
    // The one method in this group without parameters.
    void logClickGoToAltura();

    // Methods that hand their values to a shared builder.
    void logHomepageProgramButtonPlayClicked(Text usersIdValue, Text programId, Text programTitle,
                                             Text programType, Text contentId, Text contentTitle,
                                             Text duration, Text videoDuration, Text dateTimeValue);
    // The caller supplies the user id and the time, as for the play button method above. Both need
    // a value from the calling screen, at opposite ends of the list.
    void logHomepageProgramFullscreenClicked(Text usersIdValue, Text programId, Text programTitle,
                                             Text programType, Text contentId, Text contentTitle,
                                             Text duration, Text videoDuration, Text dateTimeValue);
    void logLibraryProgramRateClicked(Text programName, Text programId, Text programType, Text status);
    void logLibraryProgramTrailerClicked(Text programName, Text programId, Text programType, Text status);
    void logLibraryProgramAddMylistClicked(Text programName, Text programId, Text programType, Text status);
    void logSearchProgramRateClicked(Text programId, Text programName, Text programType, Text status);
    void logSearchProgramAddMylistClicked(Text programId, Text programName, Text programType, Text status);
    // Its third argument is the content name, while the search rating and my list methods have the
    // programme type in that position.
    void logSearchProgramShareClicked(Text programId, Text programName, Text contentName, Text status);
    // The only back method that takes no programme id.
    void logHomepageProgramBackClicked(Text homepageTitle, Text contentType, Text contentId, Text contentName,
                                       Text programName, Text genre, Text portraitImage, Text landscapeImage);
    void logContentTabClicked(Text tabName);
    void logWatchTrailer(Text programId, Text programName);
    void logProgramBookmarkClicked(Text contentId, Text contentType, Text status, Text contentName,
                                   Text programName, Text programId, Text genreId, Text genreName);
    // Takes identity where the bookmark method takes status; the other seven arguments match.
    void logProgramShareClicked(Text contentId, Text contentType, Text identity, Text contentName,
                                Text programName, Text programId, Text genreId, Text genreName);
    void logHomepageProgramRelatedScrollHorizontal(Text programId, Text programName);
    void logSearchProgramRelatedScrollHorizontal(Text programId, Text programName);
    void logHomepageProgramShowmoreClicked(Text programId, Text programName);
    void logSearchProgramShowmoreClicked(Text programId, Text programName);
    // The two library methods here take no programme, in contrast to their homepage and search
    // counterparts.
    void logLibraryProgramRelatedScrollHorizontal();
    void logLibraryProgramShowmoreClicked();

protected:
    // Protected, so the class can be constructed only as part of a derived one. Because the base
    // is virtual, that most derived class constructs AnalyticEventBuilders, and all event classes
    // that inherit it virtually share a single copy.
    AnalyticProgramEvents() = default;
    // Protected and not declared virtual here: code outside the hierarchy cannot delete an object
    // through a pointer to this class, so ownership must be held through the derived type.
    ~AnalyticProgramEvents() = default;

private:
    // "program_id", "program_name" and one more key, then "users_id" and "date_time"; "N/A" for all.
    void logProgramTriple(Text programId, Text programName, Text thirdKey, Text thirdValue, Text eventName);
    // "program_name", "program_id", "program_type", then "users_id" and "date_time"; "N/A" for all.
    void logProgramNameFirst(Text programName, Text programId, Text programType, Text eventName);
};

} // namespace orvo
