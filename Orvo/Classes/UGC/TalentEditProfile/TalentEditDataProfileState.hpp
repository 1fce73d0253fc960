#pragma once

#include <optional>
#include <string>

namespace orvo {

// Where the datum editor's requests stand: a save on its way (editing is off until its answer) and
// the text whose availability check is on its way (only the answer for it counts).
struct TalentEditDataProfileState {
    bool isSaving = false;
    std::optional<std::string> pendingCheck;
};

} // namespace orvo
