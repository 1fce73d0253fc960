/*
 * Writes a page only when the outcome holds a model whose status code is 0; otherwise the earlier
 * copy stays.
 */
#include "Classes/UI/More/ContinueWatch/WatchPageStore.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

namespace orvo {

void storeAcceptedWatchPage(const ApiOutcome<ContinueWatchModel>& outcome) {
    if (const ContinueWatchModel* model = outcome.model(); model && model->status.code == 0) {
        Defaults::set(DefaultsKeys::watch, *model);
    }
}

} // namespace orvo
