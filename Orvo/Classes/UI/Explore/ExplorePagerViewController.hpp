#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "App/Base/BaseViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvo {

// The explore pages, one per genre; it opens on the selected genre when there is one.
class ExplorePagerViewController : public BaseViewController {
public:
    ExplorePagerViewController();

    static std::shared_ptr<ExplorePagerViewController>
    instantiate(std::optional<std::int64_t> selectedGenreId, TypeAnalytic typeAnalytic);

    std::optional<std::int64_t> selectedGenreId;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
};

} // namespace orvo
