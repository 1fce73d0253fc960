#pragma once

#include "Core/Network/Models/VideoLikeEntity.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "Core/Network/Models/VideoViewEntity.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the short-video feed shows: the inputs it was opened with, the videos of list mode (the one
// page the feed loads, or the list its opener handed over) or the one video of single-video mode,
// and the last like, follow and view count sent for each video or author.
struct VideoTalentState {
    // The inputs (the opener's list; the competition, user or video id; the first row; the source).
    std::optional<std::vector<VideoTalentEntityModel>> videoMetadata;
    std::optional<std::int64_t> videoID;
    std::optional<std::int64_t> categoryID;
    std::optional<std::int64_t> videoIndex;
    std::optional<std::string> videoType;
    std::optional<std::string> clusterName;
    bool isFromMainPillar = false;

    // List mode: the one page (the feed never asks for a second); a loaded list that was empty or
    // absent is loaded as empty.
    LoadState<std::vector<VideoTalentEntityModel>> videos =
        LoadState<std::vector<VideoTalentEntityModel>>::loading();
    // Single-video mode: the answer's video (none when the answer had no "data").
    LoadState<std::optional<VideoTalentEntityModel>> video =
        LoadState<std::optional<VideoTalentEntityModel>>::loading();
    // The last like of each video, follow or unfollow of each author and view count of each video.
    std::map<std::int64_t, LoadState<VideoLikeEntity>> likes;
    std::map<std::int64_t, LoadState<VideoTalentEntity>> follows;
    std::map<std::int64_t, LoadState<VideoViewEntity>> views;
    // The address of the last vote page opened.
    std::optional<std::string> voteAddress;

    // The sources "video" and "pushNotif" show one video; every other source a list.
    bool isSingleVideo() const { return videoType == "video" || videoType == "pushNotif"; }
    // 1 in single-video mode, else the length of the list shown (0 until it has come).
    std::int64_t numberOfItems() const {
        if (isSingleVideo()) {
            return 1;
        }
        const auto* list = videos.value();
        return list ? static_cast<std::int64_t>(list->size()) : 0;
    }
    // The video at `row`, if any.
    const VideoTalentEntityModel* videoAt(std::int64_t row) const {
        if (isSingleVideo()) {
            const auto* one = video.value();
            return one && *one ? &**one : nullptr;
        }
        const auto* list = videos.value();
        if (!list || row < 0 || row >= static_cast<std::int64_t>(list->size())) {
            return nullptr;
        }
        return &(*list)[static_cast<std::size_t>(row)];
    }
};

} // namespace orvo
