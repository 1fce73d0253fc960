#include "Classes/CustomView/LiveChat/LiveChatLineText.hpp"

#include "Extension/Extension+UIView.hpp"
#include "Extension/TimeAgo.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace orvo {

namespace {

constexpr double kChatTextLeft = 44; // right of the 24-point avatar at 12
constexpr double kChatTextRight = 12;
constexpr double kChatTextTop = 6;
constexpr double kChatOneLineHeight = 24;
constexpr double kChatRowBottom = 14; // a one-line row is 44 high

} // namespace

void styleChatLineLabel(platform::UILabel& label) {
    label.setFont(platform::UIFont::systemFont(12));
    label.setNumberOfLines(0);
    label.setLineBreakMode(platform::NSLineBreakMode::byWordWrapping);
}

platform::CGRect chatLineTextFrame(const platform::UILabel& label, double width) {
    const double textWidth = std::max(0.0, width - kChatTextLeft - kChatTextRight);
    const double wrapped = std::ceil(label.sizeThatFits({textWidth, 0}).height);
    return {kChatTextLeft, kChatTextTop, textWidth, std::max(kChatOneLineHeight, wrapped)};
}

double chatLineRowHeight(const platform::CGRect& textFrame) {
    return textFrame.maxY() + kChatRowBottom;
}

platform::NSAttributedString chatLineText(const LiveChatModel& line) {
    const auto time = line.time.value_or("0");
    const double seconds = static_cast<double>(std::stoll(time.empty() ? "0" : time)) / 1000;
    const platform::UIColor grey = platform::UIColor::systemGray();
    platform::NSAttributedString text(timeAgoDisplay(platform::Date{seconds}),
                                      {platform::UIFont::systemFont(12), grey, std::nullopt, std::nullopt});
    text.append(platform::NSAttributedString("  "));
    text.append(platform::NSAttributedString(
        line.name.value_or(std::string()),
        {platform::UIFont::boldSystemFont(12), platform::UIColor::white(), std::nullopt, std::nullopt}));
    text.append(platform::NSAttributedString("  "));
    text.append(
        platform::NSAttributedString(line.chat.value_or(std::string()),
                                     {platform::UIFont::systemFont(12), grey, std::nullopt, std::nullopt}));
    return text;
}

void showChatAvatar(platform::UIImageView& avatar, const LiveChatModel& line) {
    const bool web =
        line.image && (line.image->starts_with("https://") || line.image->starts_with("http://"));
    kits::imagecache::setImage(avatar, web ? line.image : std::nullopt,
                               platform::UIImage::named("ic_avatar"));
    makeCircleWithWhiteBorder(avatar);
}

} // namespace orvo
