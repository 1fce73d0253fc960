#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/ItemContentLiveTVCellDelegate.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVEpg.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>

namespace orvo {

// A programme row of the schedule page: the play/pause box, title, time span and share control,
// drawn in the row's state (on air, past or upcoming).
class ItemContentLiveTVCell : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "ItemContentLiveTVCell";

    ItemContentLiveTVCell();

    std::shared_ptr<platform::UIView> containerBaseView;
    std::shared_ptr<platform::UIView> playPauseView;
    std::shared_ptr<platform::UIImageView> playPauseImage;
    std::shared_ptr<platform::UIView> containerContentView;
    std::shared_ptr<platform::UILabel> titleContentLabel;
    std::shared_ptr<platform::UILabel> timeContentLabel;
    std::shared_ptr<platform::UIImageView> shareContentImage;
    std::shared_ptr<platform::UIButton> shareContentButton;
    std::shared_ptr<platform::UIButton> playPauseButton;
    platform::WeakRef<ItemContentLiveTVCellDelegate> delegate;
    int id = 0;

    // `programme` gives the texts; `state` the row's state (true on air, false past, absent upcoming).
    void configure(const NewLiveTVEpg& programme, std::optional<bool> state);

    void shareContentCatchup();
    void playPauseTapped();

    void layoutSubviews() override;

private:
    // The boxes follow the row's width; the share control keeps to the right edge.
    void layoutRow();
};

} // namespace orvo
