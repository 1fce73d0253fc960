/*
 * Makes a page's rows in two steps: it gathers the photo addresses of each item and has them
 * measured, then builds one row per item with its measured height. Addresses are plain joins, so
 * base "p/", width 390 and path "/a.jpg" give "p/390/a.jpg". The choice between photos and
 * landscape picture goes through showsPhotos each time, so an item's addresses, slides and height
 * agree.
 */
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveRowBuilder.hpp"

#include "Extension/PhotoSizeProbes.hpp"

#include <memory>
#include <utility>

namespace orvo::exclusiverows {

namespace {

// The shared empty list lets a page without data be returned by reference too; it yields no rows.
const std::vector<ItemExclusiveModel>& itemsOf(const ExclusiveModel& model) {
    static const std::vector<ItemExclusiveModel> none;
    return model.data ? *model.data : none;
}

std::vector<ImageDetailModel> slidesOf(const ItemExclusiveModel& item, const std::string& base,
                                       std::int64_t width) {
    std::vector<ImageDetailModel> slides;
    if (showsPhotos(item)) {
        for (auto& address : photoAddresses(item, base, width)) {
            slides.push_back(ImageDetailModel{std::move(address), 0, false});
        }
        return slides;
    }
    // A "photo" item without images lands here too; a missing landscape picture puts "-" in place
    // of the path.
    slides.push_back(
        ImageDetailModel{base + std::to_string(width) + item.landscapeImage.value_or("-"), 0, true});
    return slides;
}

} // namespace

std::string imageBase(const ExclusiveModel& model) {
    if (model.meta && model.meta->imagePath) {
        return *model.meta->imagePath;
    }
    return "-";
}

bool showsPhotos(const ItemExclusiveModel& item) {
    return item.type == "photo" && !item.images.empty();
}

std::vector<std::string> photoAddresses(const ItemExclusiveModel& item, const std::string& base,
                                        std::int64_t width) {
    std::vector<std::string> addresses;
    if (!showsPhotos(item)) {
        return addresses;
    }
    for (const auto& path : item.images) {
        addresses.push_back(base + std::to_string(width) + path);
    }
    return addresses;
}

ExclusiveDataModel makeRow(const ItemExclusiveModel& item, const std::string& base, std::int64_t width,
                           double photoHeight) {
    ExclusiveDataModel row;
    row.id = item.id;
    row.title = item.title;
    row.icon = base + std::to_string(kIconWidth) + item.programIcon;
    row.time = std::to_string(item.createdAt);
    // A missing summary, video link or share link becomes an empty string, so readers of the row
    // must test for empty text as well as for no value.
    row.desc = item.summary.value_or("");
    row.programId = item.programId;
    row.programTitle = item.programTitle;
    row.linkVideo = item.linkVideo.value_or("");
    row.listImage = slidesOf(item, base, width);
    row.shareLink = item.shareLink.value_or("");
    row.type = item.type;
    row.maxHeight = showsPhotos(item) ? photoHeight : 0;
    row.isLandscape = false;
    return row;
}

void buildRows(const ExclusiveModel& model, std::int64_t width,
               std::function<void(std::vector<ExclusiveDataModel>)> done) {
    const std::string base = imageBase(model);
    std::vector<std::vector<std::string>> groups;
    // Items without photos add an empty group, which keeps heights[i] in step with the item at i.
    for (const auto& item : itemsOf(model)) {
        groups.push_back(photoAddresses(item, base, width));
    }
    // The answer may be gone by the time the photos are measured, so the callback holds its own
    // copy of the items.
    auto items = std::make_shared<std::vector<ItemExclusiveModel>>(itemsOf(model));
    probeTallestSlides(groups, double(width),
                       [items, base, width, done = std::move(done)](std::vector<double> heights) {
                           std::vector<ExclusiveDataModel> rows;
                           for (std::size_t i = 0; i < items->size(); ++i) {
                               rows.push_back(makeRow((*items)[i], base, width, heights[i]));
                           }
                           done(std::move(rows));
                       });
}

} // namespace orvo::exclusiverows
