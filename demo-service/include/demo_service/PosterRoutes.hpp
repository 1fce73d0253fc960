#pragma once

#include "demo_service/PosterGenerator.hpp"
#include "demo_service/RecordedRequest.hpp"
#include "demo_service/Response.hpp"

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace demo_service {

// Pictures of the fixtures' items, drawn rather than read from a file. Every JSON file below the
// fixture folder is read for objects naming a picture ("portrait_image": "tov-p.jpg") next to a
// title; a GET whose last path segment is that picture's name (after the size the app puts in
// front of it: "/300tov-p.jpg", "/explore/300/tov-p.jpg") is answered with a poster of the title,
// shaped as the field says (portrait 200x300, landscape 320x180, square 200x200; a short video's
// thumbnail, beside its "video_id", 200x300 with the title kept to the middle its cards all show).
// A name ending in "-art.jpg" is key art, drawn without a title (and so needing none), for a screen
// that sets its own title or controls on it. A name that items of different titles share, and a
// picture given by its whole address that a file below the fixture folder has, are left to the
// fixture routes.
class PosterRoutes {
public:
    static constexpr std::size_t cacheEntries = 1024;

    // The fixture folder whose JSON files name the pictures; they are read on the first request
    // for a picture (files that do not parse are skipped: some answers are broken on purpose).
    void use(const std::filesystem::path& folder);

    // The poster for the request, if its picture name is known.
    std::optional<Response> answer(const RecordedRequest& request);

    // The poster a picture name stands for, if any.
    std::optional<Poster> find(const std::string& path);

    // The key a picture name is known under: its last path segment, without leading digits.
    static std::string keyOf(const std::string& path);

private:
    std::mutex indexMutex_;
    std::filesystem::path folder_;
    bool loaded_ = false;
    std::map<std::string, std::optional<Poster>> posters_; // empty: titles disagree
    PosterGenerator generator_;
    std::mutex cacheMutex_;
    std::map<std::string, std::string> cache_; // request path to JPEG bytes
};

} // namespace demo_service
