#pragma once

#include "Classes/UI/LiveTV/ItemLive/LiveTvCellDelegate.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <memory>
#include <optional>

namespace orvo {

// A programme row of the live and catch-up pages: the time span, the title, the on-air mark and a
// share button, light on the dark grey of the pages; the on-air mark shows only where a page asks. A tap on
// the row reaches the delegate only when the row was given an index.
class LiveTvCell : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "LiveTvCell";
    static constexpr double rowHeight = 72;

    LiveTvCell();
    explicit LiveTvCell(const platform::NSCoder& coder);

    std::shared_ptr<platform::UILabel> lblTitle;
    std::shared_ptr<platform::UILabel> lblTime;
    std::shared_ptr<platform::UIView> isLiveView;
    std::shared_ptr<platform::UIButton> btnShare;
    // Drawn under the content while the row is selected; none leaves the row as it is.
    std::shared_ptr<platform::UIView> selectedBackgroundView;
    std::shared_ptr<platform::UITapGestureRecognizer> tapRecognizer;
    platform::WeakRef<LiveTvCellDelegate> delegate;
    std::optional<int> indexRow;

    void shareTapped();
    void handleTap(platform::UIGestureRecognizer& recognizer);

    void setSelected(bool selected, bool animated) override;
    void layoutSubviews() override;

private:
    void buildRow();
};

} // namespace orvo
