/*
 * Converts one of two story sources into the viewer's tree of stories and snaps. buildStories
 * picks the source and replaces the stories member, the story methods append one story per item or
 * group to that member, and the snap methods append to the story they are given. The story methods
 * therefore need the member set before they run. Picture addresses are the base path, a size text
 * and the picture's own path joined without separators, so any slash must already be in those
 * parts.
 */
#include "Classes/UI/Home/Lineup/IGHomeViewModel.hpp"

#include "Extension/Permalink.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace orvo {

namespace {

constexpr const char* kAvatarSize = "100";
constexpr const char* kNoPicture = "-";
constexpr const char* kNoReleaseDate = "9H";
constexpr const char* kDefaultChannel = "1";

BackgroundType backgroundFromText(const std::optional<std::string>& text) {
    // Only the exact raw value of CENTER_CROP selects it; no text or any other text gives
    // FIT_SCREEN.
    return text && *text == rawValue(BackgroundType::CENTER_CROP) ? BackgroundType::CENTER_CROP
                                                                  : BackgroundType::FIT_SCREEN;
}

std::string screenWidthText() {
    // The cast drops the fraction, so a width of 390.0 becomes "390" and not "390.000000" inside a
    // picture address.
    return std::to_string(static_cast<std::int64_t>(platform::UIScreen::main().bounds().size.width));
}

} // namespace

std::string releaseDateText(double releaseDate) {
    // Whole numbers below 1e16 fit the 64-bit cast. The rest, including infinities and NaN, which
    // must not be cast, go to to_chars: 1700000000.5 gives "1700000000.5" and 1e16 gives "1e+16".
    if (std::isfinite(releaseDate) && releaseDate == std::trunc(releaseDate) &&
        std::fabs(releaseDate) < 1e16) {
        return std::to_string(static_cast<std::int64_t>(releaseDate)) + ".0";
    }
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, releaseDate).ptr;
    // to_chars writes no terminating zero, so the text is bounded by the returned end pointer.
    return std::string(buffer, end);
}

std::shared_ptr<IGStories> IGHomeViewModel::buildStories() {
    const std::string width = screenWidthText();
    // A new object for each build, so a list returned earlier is not changed by a later one.
    stories = std::make_shared<IGStories>();
    if (storiesModel) {
        // An answer without meta has no base path for its pictures: nothing is opened.
        if (!storiesModel->meta || !storiesModel->data) {
            // A REST answer that is set but incomplete ends the build here; the GraphQL groups are
            // not tried in its place. The list returned is separate from the stories member, which
            // is empty too.
            return std::make_shared<IGStories>();
        }
        const std::string& base = storiesModel->meta->imagePath;
        // Each item adds exactly one story, even when none of its snaps are kept, so the input's
        // size equals the number of stories.
        stories->count = static_cast<std::int64_t>(storiesModel->data->size());
        for (const auto& item : *storiesModel->data) {
            storyFromItem(item, base, width);
        }
        return stories;
    }
    if (storiesDataModel) {
        const auto base = meta ? meta->image_path() : std::nullopt;
        if (!base) {
            return stories;
        }
        stories->count = static_cast<std::int64_t>(storiesDataModel->size());
        for (const auto& group : *storiesDataModel) {
            storyFromStoryData(group, *base, width);
        }
    }
    return stories;
}

void IGHomeViewModel::storyFromItem(const AllStoryItemModel& item, const std::string& base,
                                    const std::string& width) {
    auto story = std::make_shared<IGStory>();
    story->internalIdentifier = std::to_string(item.programId);
    story->lastUpdated = 0;
    story->user->internalIdentifier = story->internalIdentifier;
    // With base "p/" and image "/a.jpg" this gives "p/100/a.jpg"; without an image it gives
    // "p/100-".
    story->user->picture = base + kAvatarSize + item.programImage.value_or(kNoPicture);
    if (item.story) {
        for (const auto& detail : *item.story) {
            snapFromDetail(*story, detail, base, width);
        }
    }
    stories->stories.push_back(std::move(story));
}

void IGHomeViewModel::snapFromDetail(IGStory& story, const AllStoryItemDetailModel& detail,
                                     const std::string& base, const std::string& width) const {
    auto snap = std::make_shared<IGSnap>();
    // An empty video link counts as no video, so such a detail needs a picture to be kept.
    const bool isVideo = detail.linkVideo && !detail.linkVideo->empty();
    if (!isVideo && !detail.storyImage) {
        return; // an image snap without a picture is left out
    }
    snap->internalIdentifier = std::to_string(detail.id);
    snap->lastUpdated = detail.releaseDate ? releaseDateText(*detail.releaseDate) : kNoReleaseDate;
    snap->swipeType = detail.swipeTypeValue();
    snap->swipeValue = detail.swipeValue.value_or("");
    snap->channel = detail.channel.value_or(kDefaultChannel);
    snap->backgroundType = backgroundFromText(detail.backgroundType);
    snap->colorCode = detail.colorCode;
    snap->title = detail.title;
    snap->catchupDate = detail.catchupDate;
    snap->mimeType = rawValue(isVideo ? MimeType::video : MimeType::image);
    // A video link is used as it came, while a picture gets the base path and screen width in
    // front. The early return above guarantees storyImage is set when it is read here.
    snap->url = isVideo ? *detail.linkVideo : base + width + *detail.storyImage;
    // Added only for a kept snap, with "-" for a missing title, so each snap appended here brings
    // exactly one name.
    story.user->name.push_back(detail.title.value_or("-"));
    story.snaps.push_back(std::move(snap));
    // Counts the kept snaps, not the details received: three details, one of them an image without
    // a picture, give 2.
    story.snapsCount = static_cast<std::int64_t>(story.snaps.size());
}

void IGHomeViewModel::storyFromStoryData(const graphql::StoryData& group, const std::string& base,
                                         const std::string& width) {
    auto story = std::make_shared<IGStory>();
    const auto programId = group.program_id();
    story->internalIdentifier = programId ? std::to_string(*programId) : "";
    story->lastUpdated = 0;
    story->user->internalIdentifier = story->internalIdentifier;
    story->user->picture = base + kAvatarSize + group.program_img().value_or(kNoPicture);
    if (const auto elements = group.story()) {
        for (const auto& element : *elements) {
            // The list can hold null elements, which are skipped.
            if (element) {
                snapFromStoryDetail(*story, element->fragments().storyDetailData(), base, width);
            }
        }
    }
    stories->stories.push_back(std::move(story));
}

void IGHomeViewModel::snapFromStoryDetail(IGStory& story, const graphql::StoryDetailData& detail,
                                          const std::string& base, const std::string& width) const {
    const auto video = detail.link_video();
    const bool isVideo = video && !video->empty();
    const auto picture = detail.story_img();
    if (!isVideo && !picture) {
        return; // an image snap without a picture is left out
    }
    auto snap = std::make_shared<IGSnap>();
    const auto id = detail.id();
    snap->internalIdentifier = id ? std::to_string(*id) : "";
    // The date is already text in this source and is passed on unchanged, without releaseDateText.
    snap->lastUpdated = detail.release_date().value_or(kNoReleaseDate);
    const auto type = detail.type();
    // A missing type and a text that swipeType does not recognise both end as DEFAULT.
    snap->swipeType = type ? swipeType(*type).value_or(SwipeType::DEFAULT) : SwipeType::DEFAULT;
    const auto permalink = detail.permalink();
    // This source's channel is derived from the permalink; the default stands in only when there
    // is no permalink at all.
    snap->channel = permalink ? channelIdFromURL(*permalink) : kDefaultChannel;
    snap->colorCode = detail.color_code();
    snap->title = detail.title();
    snap->backgroundType = backgroundFromText(detail.bg_type());
    snap->mimeType = rawValue(isVideo ? MimeType::video : MimeType::image);
    snap->url = isVideo ? *video : base + width + *picture;
    snap->permalink = permalink;
    story.user->name.push_back(detail.title().value_or("-"));
    story.snaps.push_back(std::move(snap));
    story.snapsCount = static_cast<std::int64_t>(story.snaps.size());
}

} // namespace orvo
