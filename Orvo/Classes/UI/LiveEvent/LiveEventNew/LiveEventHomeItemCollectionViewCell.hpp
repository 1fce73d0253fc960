#pragma once

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventType.hpp"
#include "Classes/UI/LiveEvent/Model/DataEventHome.hpp"
#include "Classes/UI/LiveEvent/Model/MetaEventHome.hpp"
#include "Classes/UI/LiveEvent/Shared/LiveEventCountdown.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// An event tile of the live-event home and screen: the landscape picture and, by list, a
// "PLAYING NOW" badge or an upcoming event's countdown. Set `meta`, then `type`, then `data`.
class LiveEventHomeItemCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "LiveEventHomeItemCollectionViewCell";
    // Height of the badge row under the picture (none on the past list).
    static constexpr double kBadgeRowHeight = 37;

    explicit LiveEventHomeItemCollectionViewCell(const platform::CGRect& frame = {});

    std::optional<MetaEventHome> meta;
    LiveEventType type = LiveEventType::liveEvent;
    void setData(std::optional<DataEventHome> data);
    const std::optional<DataEventHome>& data() const { return data_; }

    // A tile's size in `grid`: two a row within the flow layout's insets and spacing, the picture
    // at 300:168, and the badge row under it when `withBadgeRow`.
    static platform::CGSize itemSize(platform::UICollectionView& grid, bool withBadgeRow);

    // The picture's address: the image base, "300" and the landscape path, joined as they are.
    static std::string imageAddress(const MetaEventHome& meta, const DataEventHome& data);

    std::shared_ptr<platform::UIImageView> imageView;
    std::shared_ptr<platform::UIView> badgeContainerView;
    std::shared_ptr<platform::UILabel> lblComingEvent;
    std::shared_ptr<platform::UILabel> timeLabel;

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    void configure();
    void updateTime();

    std::optional<DataEventHome> data_;
    LiveEventCountdown countdown_;
};

} // namespace orvo
