#pragma once

#include "Classes/UI/Home/Lineup/LiveCardTexts.hpp"
#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// A small live card (160 × 160): the programme's picture, title, day and start, and either
// "PLAYING NOW" with the live badge or "COOMING SOON" with a countdown to the start, rewritten
// ten times a second until the start comes (the card then shows it playing now).
class LiveTVColCellView : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;
    ~LiveTVColCellView() override;

    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UIImageView> imageView;
    platform::WeakRef<platform::UILabel> dateLabel;
    platform::WeakRef<platform::UILabel> statusLabel;
    platform::WeakRef<platform::UILabel> hourShowLabel;
    platform::WeakRef<platform::UIView> commingSoonView;
    platform::WeakRef<platform::UILabel> liveLabel;
    platform::WeakRef<platform::UILabel> playingNowLabel;
    std::shared_ptr<platform::Timer> timer;
    std::string eventDate;
    std::string eventTime;

    // The start the countdown runs to, read from `eventDate` and `eventTime` when configured.
    std::optional<platform::Date> eventStart;

    // `texts` writes the day and reads the start (one for a whole row of cards).
    void configureCell(const std::optional<LiveTypeData>& item, const std::optional<graphql::MetaData>& meta,
                       const LiveCardTexts& texts = LiveCardTexts());
    // One tick of the countdown.
    void updateTime();

    // The picture of a live card: an address the device can open as it is, else the page's
    // image path, "500" and the image.
    static std::string imageAddress(const std::string& image, const std::optional<graphql::MetaData>& meta);
    // "<weekday>, dd MMM yyyy - HH:mm WIB"; none without a day or a start.
    static std::optional<std::string> scheduleText(const LiveTypeData& item, const ScheduleDateTexts& dates);

    // Registers the interface file "LiveTVColCellView" (once).
    static void registerNib();

private:
    void showPlayingNow();
    void stopTimer();
};

} // namespace orvo
