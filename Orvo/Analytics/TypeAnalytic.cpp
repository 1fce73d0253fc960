/*
 * Maps screen contexts to their analytics texts and back by scanning two constant tables from the
 * front. One table serves both directions of the raw value, so a case and its text cannot drift
 * apart; the other holds the back-button events and covers fewer cases. The returned views point
 * at string literals and stay valid for the life of the process.
 */
#include "Analytics/TypeAnalytic.hpp"

#include <array>
#include <utility>

namespace orvo {

namespace {

// Keep the size equal to the number of rows: a spare element would be value-initialized to home
// with an empty text, and typeAnalyticFromRawValue("") would then answer home.
constexpr std::array<std::pair<TypeAnalytic, std::string_view>, 14> rawValues{{
    {TypeAnalytic::home, "home"},
    {TypeAnalytic::history, "history"},
    {TypeAnalytic::homeProgram, "homeProgram"},
    {TypeAnalytic::other, "other"},
    {TypeAnalytic::exclusive, "exclusive"},
    {TypeAnalytic::library, "library"},
    {TypeAnalytic::search, "search"},
    {TypeAnalytic::account, "account"},
    {TypeAnalytic::continueWatching, "continueWatching"},
    {TypeAnalytic::mytList, "mytList"},
    {TypeAnalytic::tnc, "tnc"},
    {TypeAnalytic::privacyPolicy, "privacyPolicy"},
    {TypeAnalytic::contactUs, "contactUs"},
    {TypeAnalytic::editProfile, "editProfile"},
}};

// Spelled out, since the names do not follow from the raw values: mytList reports
// "account_mylist_back_clicked".
constexpr std::array<std::pair<TypeAnalytic, std::string_view>, 7> backEvents{{
    {TypeAnalytic::history, "account_history_back_clicked"},
    {TypeAnalytic::continueWatching, "account_continue_watching_back_clicked"},
    {TypeAnalytic::mytList, "account_mylist_back_clicked"},
    {TypeAnalytic::tnc, "account_tnc_back_clicked"},
    {TypeAnalytic::privacyPolicy, "account_privacy_policy_back_clicked"},
    {TypeAnalytic::contactUs, "account_contact_us_back_clicked"},
    {TypeAnalytic::editProfile, "account_edit_profile_back_clicked"},
}};

} // namespace

std::string_view rawValue(TypeAnalytic type) {
    for (const auto& [value, raw] : rawValues) {
        if (value == type) {
            return raw;
        }
    }
    // Reached only by a value without a row, such as a newly added case.
    return {};
}

std::optional<TypeAnalytic> typeAnalyticFromRawValue(std::string_view raw) {
    for (const auto& [value, text] : rawValues) {
        if (text == raw) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> accountBackEventName(TypeAnalytic type) {
    for (const auto& [value, event] : backEvents) {
        if (value == type) {
            return event;
        }
    }
    return std::nullopt;
}

} // namespace orvo
