#pragma once

#include "Classes/UI/More/ContinueWatch/ContinueWatchView.hpp"
#include "Classes/UI/More/ContinueWatch/Model/ContinueWatchModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ContinueWatchApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvo {

// Removes items from the user's continue-watching list; the row goes only when the service
// confirms. Two removals may be in flight at once.
class ContinueWatchPresenter : public BasePresenter<ContinueWatchView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<ContinueWatchApi> provider;

    virtual void deleteListWatch(std::int64_t id, const std::string& type, std::size_t index);
    // The answer to the removal of row `index`; dropped once the view is gone.
    void deleteAnswered(std::int64_t id, const std::string& type, std::size_t index,
                        ApiOutcome<ContinueWatchModel> outcome);
};

} // namespace orvo
