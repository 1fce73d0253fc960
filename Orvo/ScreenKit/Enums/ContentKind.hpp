#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvo {

// The content types an item can open, in their fixed order.
enum class ContentKind {
    program,
    episode,
    extra,
    clip,
    photo,
    special,
    url,
    live,
    catchup,
    quiz,
    liveTv,
    liveEvent,
    scanQr,
    genre,
    newsCategory,
    homepageNews,
    link,
    newsTags,
    newsDetail,
    openBrowser,
    defaultKind,
};

inline constexpr std::array<std::string_view, 21> kContentKindStrings{
    "program",       "episode",       "extra", "clip",      "photo",       "special",      "url",
    "live",          "catchup",       "quiz",  "live_tv",   "live_event",  "scan_qr",      "genre",
    "news_category", "homepage_news", "link",  "news_tags", "news_detail", "open_browser", "default",
};

// The content type's string.
constexpr std::string_view contentTypeString(ContentKind kind) {
    return kContentKindStrings[static_cast<std::size_t>(kind)];
}

// The kind at `index`; none outside the table.
constexpr std::optional<ContentKind> contentKind(int index) {
    if (index < 0 || index >= static_cast<int>(kContentKindStrings.size())) {
        return std::nullopt;
    }
    return static_cast<ContentKind>(index);
}

} // namespace orvo
