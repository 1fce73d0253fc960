#pragma once

#include "kits/http/ParameterValue.hpp"

#include <cstdint>

namespace orvo {

// The query of one page of a list: "page" and "length".
inline kits::http::Parameters paging(std::int64_t page, std::int64_t length) {
    return kits::http::Parameters{{"page", page}, {"length", length}};
}

} // namespace orvo
