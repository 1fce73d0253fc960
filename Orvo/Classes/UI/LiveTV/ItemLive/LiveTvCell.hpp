#pragma once

#include "Classes/UI/LiveTV/ItemLive/LiveTvCellDelegate.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>

namespace orvo {

// A programme row of the live-TV pages: time span, title, the on-air mark and a share button. A
// tap on the row reports its `indexRow` (when set), a tap on the button its tag.
class LiveTvCell : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "LiveTvCell";

    LiveTvCell();
    explicit LiveTvCell(const platform::NSCoder& coder);

    std::shared_ptr<platform::UILabel> lblTitle;
    std::shared_ptr<platform::UILabel> lblTime;
    std::shared_ptr<platform::UIView> isLiveView;
    std::shared_ptr<platform::UIButton> btnShare;
    platform::WeakRef<LiveTvCellDelegate> delegate;
    std::optional<int> indexRow;

    void shareTapped();
    void handleTap();

private:
    void buildViews();
};

} // namespace orvo
