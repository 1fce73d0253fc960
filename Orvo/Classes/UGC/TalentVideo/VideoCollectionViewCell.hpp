#pragma once

#include "Classes/UGC/TalentVideo/VideoCellHost.hpp"
#include "Classes/UGC/TalentVideo/VideoCollectionViewProtocol.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class VideoCellActions;
class VideoCellAds;

// What the feed hands a cell it shows: the record, its stream, the cluster it was reached from,
// its row, the feed (which the cell's actions go to) and the screen ads present over.
struct VideoCellInput {
    std::optional<VideoTalentEntityModel> video;
    std::string url;
    std::optional<std::string> clusterName;
    std::int64_t row = 0;
    platform::WeakRef<VideoCollectionViewProtocol> feed;
    platform::WeakRef<platform::UIViewController> screen;
};

// One full-screen page of the short-video feed. The cell keeps its layout and the record shown and
// composes three parts, each talking to it through VideoCellHost: VideoCellPlayback (its own
// player and controls, the vote countdown), VideoCellAds (the video ads around the content) and
// VideoCellActions (like, comment, share, vote, follow, the author's photo).
class VideoCollectionViewCell : public platform::UICollectionViewCell, public VideoCellHost {
public:
    static constexpr const char* reuseIdentifier = "VideoCollectionViewCell";

    explicit VideoCollectionViewCell(const platform::CGRect& frame = {});
    explicit VideoCollectionViewCell(const platform::NSCoder& coder);
    ~VideoCollectionViewCell() override;

    // The views, connected by the interface file.
    void connect(VideoCellOutlets outlets) { outlets_ = std::move(outlets); }
    const VideoCellOutlets& outlets() const override { return outlets_; }

    VideoCellPlayback& playback() override { return *playback_; }
    VideoCellAds& ads() { return *ads_; }
    VideoCellActions& actions() { return *actions_; }

    // Shows `input`'s record and starts its player.
    void show(VideoCellInput input);
    // The record shown. Assigning it refreshes what the cell shows.
    const std::optional<VideoTalentEntityModel>& video() const override { return video_; }
    void setVideo(std::optional<VideoTalentEntityModel> video);

    // VideoCellHost.
    std::optional<std::int64_t> row() const override { return row_; }
    VideoCollectionViewProtocol* feed() const override { return feed_.get(); }
    const std::optional<std::string>& clusterName() const override { return clusterName_; }
    platform::UIViewController* presentingScreen() const override { return screen_.get(); }
    std::array<std::string, 6> eventValues() const override;
    void resumeContent() override;
    void cancelAdStart() override;

    // Set-up, layout, reuse.
    void awakeFromNib() override;
    void layoutSubviews() override;
    void prepareForReuse() override;
    // The cell's icon of that name (a plain glyph until the catalogue has its picture).
    static platform::UIImagePtr icon(const std::string& name);
    // Registers the interface file "VideoCollectionViewCell" (once).
    static void registerNib();

private:
    void setUpParts();
    void setupContent();
    void setupGestures();

    VideoCellOutlets outlets_;
    std::optional<VideoTalentEntityModel> video_;
    std::optional<std::int64_t> row_;
    std::optional<std::string> clusterName_;
    platform::WeakRef<VideoCollectionViewProtocol> feed_;
    platform::WeakRef<platform::UIViewController> screen_;
    std::shared_ptr<VideoCellPlayback> playback_;
    std::shared_ptr<VideoCellAds> ads_;
    std::shared_ptr<VideoCellActions> actions_;
};

} // namespace orvo
