#pragma once

#include <string>

namespace platform {

enum class FirestoreErrorCode { invalidArgument, notFound, unavailable, dataLoss, cancelled, internal };

struct FirestoreError {
    FirestoreErrorCode code = FirestoreErrorCode::internal;
    std::string localizedDescription;
};

} // namespace platform
