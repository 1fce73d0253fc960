#pragma once

#include "platform/store/ManagedObjectModel.hpp"
#include "platform/store/StoreError.hpp"

namespace orvo {

// The app's cache model: the channel schedule, episode and home-page entities.
struct OrvoTVModel {
    static constexpr const char* name = "OrvoTVModel";
    static platform::StoreResult<platform::ManagedObjectModel> make();
};

} // namespace orvo
