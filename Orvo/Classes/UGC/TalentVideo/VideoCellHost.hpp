#pragma once

#include "Classes/UGC/TalentVideo/VideoCellOutlets.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

class VideoCellPlayback;
class VideoCollectionViewProtocol;

// What the parts of a short-video cell (its playback, its video ads and its actions) ask of the
// cell that composes them. Each part holds the cell weakly.
class VideoCellHost : public virtual platform::Object {
public:
    ~VideoCellHost() override = default;

    virtual const VideoCellOutlets& outlets() const = 0;
    // The record shown, its row in the feed and the feed that shows it (none once it has gone).
    virtual const std::optional<VideoTalentEntityModel>& video() const = 0;
    virtual std::optional<std::int64_t> row() const = 0;
    virtual VideoCollectionViewProtocol* feed() const = 0;
    virtual const std::optional<std::string>& clusterName() const = 0;
    // The screen the ads' click-through page is presented over.
    virtual platform::UIViewController* presentingScreen() const = 0;
    // The six analytics values of the shown video ("N/A" each without one).
    virtual std::array<std::string, 6> eventValues() const = 0;
    virtual VideoCellPlayback& playback() = 0;
    // Back to the video after an ad: the ad's views hide and the video plays.
    virtual void resumeContent() = 0;
    // The video paused: an ad waiting to start does not.
    virtual void cancelAdStart() = 0;
};

} // namespace orvo
