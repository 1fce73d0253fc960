/*
 * Posts the count of an opened tag through the shared postCount helper, moving the text into the
 * request.
 */
#include "Classes/UI/Home/Lineup/NewsPopularInteractor.hpp"

#include "Classes/UI/Home/Lineup/CountPost.hpp"

#include <utility>

namespace orvo {

void NewsPopularInteractor::postTagCount(std::string tag) {
    postCount(provider, ApiConstant::countTag{std::move(tag)}, output, "post tagar sukses");
}

} // namespace orvo
