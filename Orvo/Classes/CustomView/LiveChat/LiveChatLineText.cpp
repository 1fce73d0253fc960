#include "Classes/CustomView/LiveChat/LiveChatLineText.hpp"

#include "Extension/Extension+UIView.hpp"
#include "Extension/TimeAgo.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <string>

namespace orvo {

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
