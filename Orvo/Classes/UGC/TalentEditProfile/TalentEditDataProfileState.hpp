#pragma once

#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// Where the datum editor's requests stand: the last save (none until asked; on its way, when
// editing is off until its answer; the service's text, or the failure's text), the last
// availability check of a new e-mail address or phone number (the service's text when it is free,
// or the failure's text) and the text whose check is on its way (only the answer for it counts).
struct TalentEditDataProfileState {
    std::optional<LoadState<std::string>> save;
    std::optional<LoadState<std::string>> check;
    std::optional<std::string> pendingCheck;

    bool isSaving() const { return save && save->isLoading(); }
};

} // namespace orvo
