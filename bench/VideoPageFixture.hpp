#pragma once

// A short-video page (the feed's and the lists' answer) of `count` videos: the shipped page's
// videos repeated, each with distinct ids.

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string videoPage(int count) {
    std::ifstream file(std::filesystem::path(ORVO_SOURCE_DIR) /
                       "demo-service/fixtures/bodies/short-video/videos-page.json");
    std::stringstream text;
    text << file.rdbuf();
    auto page = boost::json::parse(text.str()).as_object();
    const auto videos = page["data"].as_array();
    boost::json::array repeated;
    for (int i = 0; i < count; ++i) {
        auto video = videos[static_cast<std::size_t>(i) % videos.size()].as_object();
        video["video_id"] = 1000 + i;
        video["id"] = 2000 + i;
        repeated.push_back(video);
    }
    page["data"] = repeated;
    return boost::json::serialize(page);
}
