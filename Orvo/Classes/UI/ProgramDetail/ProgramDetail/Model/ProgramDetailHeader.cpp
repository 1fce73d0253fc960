/*
 * Turns a programme's detail model into the ready-made texts and picture addresses of its header.
 * Absent fields get fallbacks, so a header comes out even when the model holds no data. Genre and
 * cast names go through the same comma joining, and the cast is added to the end of the summary.
 */
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramDetailHeader.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace orvo {

namespace {

bool isBlank(const std::string& text) {
    // The unsigned char parameter matters: isspace is undefined for negative values, which bytes
    // of non-ASCII text can be. Empty text counts as blank, so a missing cast adds no line to the
    // summary.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string replacingSpaces(const std::string& address) {
    std::string result;
    for (char c : address) {
        result += c == ' ' ? std::string("%20") : std::string(1, c);
    }
    return result;
}

} // namespace

std::string joinedWithCommas(const std::vector<std::string>& texts) {
    std::string joined;
    for (const auto& text : texts) {
        joined += text + ", ";
    }
    // Drops the last separator, so Drama and Comedy give "Drama, Comedy". An empty list skips
    // this, as the unsigned size minus 2 would wrap.
    if (joined.size() >= 2) {
        joined.resize(joined.size() - 2);
    }
    return joined;
}

ProgramDetailHeader ProgramDetailHeader::from(const ProgramDetailModel& model) {
    ProgramDetailHeader header;
    const auto* item = model.data ? &*model.data : nullptr;
    const std::string imagePath = model.meta ? model.meta->imagePath : "-";
    const std::string landscape = item && item->landscapeImage ? *item->landscapeImage : "-";
    header.pictureAddress = imagePath + "300" + landscape;
    header.coverAddress = replacingSpaces(header.pictureAddress);
    if (!item) {
        // The same text the full path gives for an item with no date and no genres.
        header.subtitle = "| 0 |  |";
        return header;
    }
    header.title = item->title.value_or("");
    std::vector<std::string> genres;
    for (const auto& genre : item->genre.value_or(std::vector<GenreProgramDetailModel>{})) {
        genres.push_back(genre.name.value_or(""));
    }
    header.subtitle =
        "| " + std::to_string(item->releaseDate.value_or(0)) + " | " + joinedWithCommas(genres) + " |";
    std::vector<std::string> cast;
    for (const auto& member : item->starring.value_or(std::vector<StaringProgramDetailModel>{})) {
        cast.push_back(member.name.value_or(""));
    }
    const std::string castText = joinedWithCommas(cast);
    header.summary = item->summary.value_or("");
    if (!isBlank(castText)) {
        header.summary += "\n\nArtis: " + castText;
    }
    header.trailerUrl = item->trailerUrl.value_or("");
    header.programType = item->category;
    return header;
}

} // namespace orvo
