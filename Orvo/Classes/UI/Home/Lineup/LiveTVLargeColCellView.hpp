#pragma once

#include "Classes/UI/Home/Lineup/LiveCardTexts.hpp"
#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIProgressView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// A large live card (nearly the screen's width × 270): the programme's picture with its day and
// start, and either "PLAYING NOW" with the live badge or "COMING SOON" with a countdown to the
// start, decided ten times a second from the start alone; a continue-watching item shows how far
// it was watched instead.
class LiveTVLargeColCellView : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;
    ~LiveTVLargeColCellView() override;

    platform::WeakRef<platform::UIImageView> imageView;
    platform::WeakRef<platform::UILabel> dateLabel;
    platform::WeakRef<platform::UILabel> statusLabel;
    platform::WeakRef<platform::UILabel> hourShowLabel;
    platform::WeakRef<platform::UIView> commingSoonView;
    platform::WeakRef<platform::UILabel> liveLabel;
    platform::WeakRef<platform::UIProgressView> progressView;
    platform::WeakRef<platform::UILabel> playingNowLabel;
    std::shared_ptr<platform::Timer> timer;
    std::optional<live_schedule::TimeLeft> timeLeft;
    std::string eventTime;
    std::string eventDate;

    // The start the countdown runs to, read from `eventDate` and `eventTime` when configured.
    std::optional<platform::Date> eventStart;

    // `texts` writes the day and reads the start (one for a whole row of cards).
    void configureCell(const std::optional<LiveTypeData>& item, const std::optional<graphql::MetaData>& meta,
                       const LiveCardTexts& texts = LiveCardTexts());
    // One tick: playing now once the start has passed, else the countdown to it.
    void updateTime();
    void setLiveState(bool live);

    // Registers the interface file "LiveTVLargeColCellView" (once).
    static void registerNib();

private:
    void stopTimer();
};

} // namespace orvo
