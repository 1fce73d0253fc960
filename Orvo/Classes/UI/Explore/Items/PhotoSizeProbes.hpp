#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orvo {

// Measures groups of pictures from the first bytes of each file. Every probe of every group is
// started at once (the loader reads them side by side on the network), so a page of galleries
// costs about one round trip rather than one per picture. `done` gets each group's tallest pixel
// height (0 when no probe of the group answered), on the main queue, once every probe has ended;
// with no pictures at all it runs on the next turn of the main queue.
void probeTallestPictures(const std::vector<std::vector<std::string>>& groups,
                          std::function<void(std::vector<double>)> done);

} // namespace orvo
