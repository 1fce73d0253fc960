/*
 * Turns the stored bar value into what a host draws: colours picked by state, and one text out of
 * the two it holds.
 */
#include "App/Upload/UploadBar.hpp"

namespace orvo {

platform::UIColor UploadBar::labelColor() const {
    switch (state) {
    case UploadBarState::failed:
    case UploadBarState::published:
        return platform::UIColor::white();
    case UploadBarState::uploading:
    case UploadBarState::processing:
        break;
    }
    return platform::UIColor::black();
}

// The blue for `uploading` sits after the switch, so a value outside the named states gets it too.
platform::UIColor UploadBar::barColor() const {
    switch (state) {
    case UploadBarState::failed:
        return platform::UIColor::rgb255(143, 0, 0);
    case UploadBarState::processing:
        return platform::UIColor::white();
    case UploadBarState::published:
        return platform::UIColor::black();
    case UploadBarState::uploading:
        break;
    }
    return platform::UIColor::rgb255(0, 188, 255);
}

std::string UploadBar::shownText() const {
    return attributedText.empty() ? text : attributedText.string();
}

} // namespace orvo
