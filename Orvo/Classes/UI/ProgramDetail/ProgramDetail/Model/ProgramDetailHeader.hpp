#pragma once

#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramDetailModel.hpp"

#include <optional>
#include <string>

namespace orvo {

// What a programme's page shows of its detail answer, with the fallbacks of missing values.
struct ProgramDetailHeader {
    // The image path (or "-"), "300" and the landscape picture (or "-"), joined.
    std::string pictureAddress;
    // The same with every space written as "%20".
    std::string coverAddress;
    std::string title;
    // "| " release " | " genres " |": a missing release is 0, no genres leave two spaces.
    std::string subtitle;
    // The synopsis, then "\n\nArtis: " and the cast when the cast is not blank.
    std::string summary;
    std::string trailerUrl;
    std::optional<std::string> programType;

    static ProgramDetailHeader from(const ProgramDetailModel& model);

    // A film ("movie", exactly) has no episode tab.
    bool isMovie() const { return programType == "movie"; }
};

// Each text followed by ", ", joined, with the last two characters taken off.
std::string joinedWithCommas(const std::vector<std::string>& texts);

} // namespace orvo
