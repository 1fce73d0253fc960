/*
 * Creates the one AnalyticManager at the first shared() call; later calls return it.
 */
#include "Analytics/AnalyticManager.hpp"

namespace orvo {

AnalyticManager& AnalyticManager::shared() {
    static AnalyticManager instance;
    return instance;
}

} // namespace orvo
