#pragma once

#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The header above a programme's content list: the season ("Season 2", tappable) on programme
// pages, a searching or result line on search pages, with a spinner after the text while loading.
// It starts empty, without a spinner and with no space kept for one.
class SeasonSectionView : public platform::UIView {
public:
    // The identifier lists reuse it by.
    static constexpr const char* reuseIdentifier = "SeasonSectionView";

    SeasonSectionView();

    std::shared_ptr<platform::UIButton> titleButton;
    std::shared_ptr<platform::UIActivityIndicatorView> loadingIndicatorView;
    std::shared_ptr<platform::NSLayoutConstraint> loadingLeadingConstraint;
    std::shared_ptr<platform::NSLayoutConstraint> loadingWidthConstraint;

    // The title with the running spinner 15 points after it, 20 points wide.
    void startLoading(std::optional<std::string> title);
    // The title alone: the spinner stops and its space closes.
    void stopLoading(std::optional<std::string> title);

private:
    void show(std::optional<std::string> title, bool loading);
};

} // namespace orvo
