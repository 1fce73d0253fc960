#pragma once

#include "Classes/UI/Home/Model/HeadlineModel.hpp"

#include <cstdint>
#include <vector>

namespace orvo::testing {

// The ids of a list's items, in order.
inline std::vector<std::int64_t> itemIds(const std::vector<HeadlineModel>& items) {
    std::vector<std::int64_t> ids;
    for (const auto& item : items) {
        ids.push_back(item.id);
    }
    return ids;
}

} // namespace orvo::testing
