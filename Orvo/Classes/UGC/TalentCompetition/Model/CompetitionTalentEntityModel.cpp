#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntityModel.hpp"

#include "platform/foundation/DateFormatter.hpp"

namespace orvo {

namespace {

// The service writes a literal Z, not a zone: the text is read and written back in the device's
// zone, so the calendar date shown is the one the service sent.
std::optional<std::string> reformatCompetitionDate(const std::string& text, const std::string& format) {
    platform::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss'Z'");
    formatter.setLocale(platform::Locale("EN"));
    const auto date = formatter.date(text);
    if (!date)
        return std::nullopt;
    formatter.setDateFormat(format);
    formatter.setLocale(platform::Locale("EN"));
    return formatter.string(*date);
}

} // namespace

std::optional<std::string> CompetitionTalentEntityModel::formattedStartDate(const std::string& format) const {
    return reformatCompetitionDate(startDate, format);
}

std::optional<std::string> CompetitionTalentEntityModel::startDateText() const {
    return reformatCompetitionDate(startDate, "dd MMM yyyy");
}

std::optional<std::string> CompetitionTalentEntityModel::startMonthText() const {
    return reformatCompetitionDate(startDate, "MMM yyyy");
}

std::optional<std::string> CompetitionTalentEntityModel::endDateText() const {
    return reformatCompetitionDate(endDate, "dd MMM yyyy");
}

} // namespace orvo
