#pragma once

#include "Classes/UI/LiveTV/NewLiveTV/Model/NewLiveTVDatum.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// A day of the schedule page: weekday and date, the today badge on the service's active day and the
// click indicator under the day shown.
class ItemDateLiveTVCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "ItemDateLiveTVCell";

    ItemDateLiveTVCell();

    std::shared_ptr<platform::UIView> containerBaseView;
    std::shared_ptr<platform::UIView> baseViewToday;
    std::shared_ptr<platform::UILabel> todayLabel;
    std::shared_ptr<platform::UILabel> dayLabel;
    std::shared_ptr<platform::UILabel> dateLabel;
    std::shared_ptr<platform::UIView> viewClickIndicator;

    void configure(const NewLiveTVDatum& day, bool chosen);
};

} // namespace orvo
