#include "Classes/CustomView/LiveChat/LiveChatFeed.hpp"

#include <algorithm>

namespace orvo::LiveChatFeed {

namespace {

constexpr double kChatPlayerHeight = 260;
constexpr double kChatSmallestPanel = 95;
constexpr double kChatUsablePanel = 145;
constexpr std::int64_t kChatBadgeCap = 99;

std::string chatText(const platform::DocumentSnapshot& document, const char* field) {
    const auto* value = document.get(field);
    if (value && value->is_string()) {
        return std::string(value->as_string());
    }
    return {};
}

std::int64_t chatTime(const platform::DocumentSnapshot& document) {
    const auto* value = document.get("ts");
    if (value && value->is_int64()) {
        return value->as_int64();
    }
    if (value && value->is_uint64()) {
        return static_cast<std::int64_t>(value->as_uint64());
    }
    return 0;
}

} // namespace

std::vector<LiveChatModel> linesOf(const platform::DocumentList& documents) {
    std::vector<LiveChatModel> lines;
    lines.reserve(documents.size());
    // Newest first in the query; the list shows the oldest first.
    for (auto document = documents.end(); document != documents.begin();) {
        --document;
        std::string name = chatText(*document, "u");
        if (auto at = name.find('@'); at != std::string::npos) {
            name.resize(at);
        }
        lines.emplace_back(std::move(name), std::to_string(chatTime(*document)), chatText(*document, "m"),
                           chatText(*document, "i"));
    }
    return lines;
}

std::string badgeText(std::int64_t unreadMessageCount) {
    return unreadMessageCount >= kChatBadgeCap ? "99+" : std::to_string(unreadMessageCount);
}

bool isUnreadMarkerRow(std::size_t row, std::int64_t unreadMessageCount, bool isLiveChatReachBottom,
                       std::int64_t lastChatCount) {
    return unreadMessageCount > 0 && !isLiveChatReachBottom &&
           static_cast<std::int64_t>(row) + 1 == lastChatCount;
}

double panelHeightAboveKeyboard(double keyboardHeight, double screenHeight, double tabBarHeight) {
    double height = screenHeight - (keyboardHeight + kChatPlayerHeight + tabBarHeight);
    height = std::max(height, kChatSmallestPanel);
    if (height > kChatSmallestPanel && height < kChatUsablePanel) {
        height = kChatUsablePanel;
    }
    return height;
}

} // namespace orvo::LiveChatFeed
