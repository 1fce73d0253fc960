/*
 * Gives every caller the same helper object, which is built on the first call and lives until the
 * program ends.
 */
#include "App/Helpers/PlayerHelper.hpp"

namespace orvo {

PlayerHelper& PlayerHelper::shared() {
    static PlayerHelper helper;
    return helper;
}

} // namespace orvo
