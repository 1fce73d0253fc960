/*
 * Works out the name and avatar a chat line is sent with, and the channel its collection stands
 * for. The name is the first usable value in a fixed order of profile fields, and the helpers
 * shorten e-mail addresses and phone numbers so that they are not shown whole.
 */
#include "Classes/CustomView/LiveChat/LiveChatSender.hpp"

#include <algorithm>
#include <regex>

namespace orvo::LiveChatSender {

namespace {

constexpr std::size_t kHiddenPhoneDigits = 4;

std::string beforeAt(const std::string& text) {
    // Without an at sign, `find` gives `npos` and the whole text is kept.
    return text.substr(0, text.find('@'));
}

std::string withoutLastDigits(const std::string& text) {
    // "081234567890" becomes "08123456"; a text of four characters or fewer becomes empty.
    return text.size() > kHiddenPhoneDigits ? text.substr(0, text.size() - kHiddenPhoneDigits)
                                            : std::string();
}

bool isEmailAddress(const std::string& text) {
    static const std::regex pattern("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}");
    return std::regex_match(text, pattern);
}

bool isLocalPhoneNumber(const std::string& text) {
    const bool digits =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && (text.starts_with("62") || text.starts_with("08"));
}

} // namespace

std::string name(const std::optional<ProfileModel>& profile) {
    if (!profile || !profile->data) {
        return {};
    }
    const DataProfileModel& data = *profile->data;
    if (data.nickname && !data.nickname->empty()) {
        return *data.nickname;
    }
    if (data.displayName.empty()) {
        // A phone number wins over the e-mail even when shortening leaves it empty.
        if (data.phoneNumber) {
            return withoutLastDigits(*data.phoneNumber);
        }
        return data.email ? beforeAt(*data.email) : std::string();
    }
    if (isEmailAddress(data.displayName)) {
        return beforeAt(data.displayName);
    }
    if (isLocalPhoneNumber(data.displayName)) {
        return withoutLastDigits(data.displayName);
    }
    return data.displayName;
}

std::string avatar(const std::optional<ProfileModel>& profile) {
    if (!profile || !profile->data) {
        return {};
    }
    return profile->data->photoUrl.value_or(std::string());
}

ChatChannel channelOf(const std::string& channelType) {
    if (channelType == "chat1") {
        return {1, "Orvo"};
    }
    if (channelType == "chat2") {
        return {2, "Kavi"};
    }
    if (channelType == "chat3") {
        return {3, "Pelo"};
    }
    return {4, "Varo"};
}

} // namespace orvo::LiveChatSender
