#pragma once

#include "Classes/UI/Exclusive/Model/ExclusiveDataModel.hpp"
#include "Classes/UI/Exclusive/Model/ExclusiveModel.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvo {

// Turns the items of an exclusive page into the rows a tab page shows.
//
// Image addresses are the page's image base (its meta's "image_path", or "-" without one), a
// width and the item's relative path, joined as they are: 300 for the programme icon, the screen
// width for slides. A "photo" item with images gets one slide per photo and a slide area as high
// as its tallest photo shown at the screen width; every other item gets its landscape picture
// as one video slide.
namespace exclusiverows {

inline constexpr std::int64_t kIconWidth = 300;

std::string imageBase(const ExclusiveModel& model);
bool showsPhotos(const ItemExclusiveModel& item);
// The addresses of a "photo" item's slides; none for other items.
std::vector<std::string> photoAddresses(const ItemExclusiveModel& item, const std::string& base,
                                        std::int64_t width);
// One row; `photoHeight` is the measured height of a photo item's slide area.
ExclusiveDataModel makeRow(const ItemExclusiveModel& item, const std::string& base, std::int64_t width,
                           double photoHeight);

// All rows of a page, in the order of its items, once every photo of the page has been measured
// (on the main queue; the run loop goes on meanwhile).
void buildRows(const ExclusiveModel& model, std::int64_t width,
               std::function<void(std::vector<ExclusiveDataModel>)> done);

} // namespace exclusiverows

} // namespace orvo
