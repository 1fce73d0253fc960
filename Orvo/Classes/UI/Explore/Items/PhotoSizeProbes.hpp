#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace orvo {

// How many picture probes run side by side, as a browser keeps at most six connections to one
// host: the connections are reused by the probes that follow instead of piling up on the server.
inline constexpr std::size_t kPictureProbesInFlight = 6;

// Measures groups of pictures from the first bytes of each file. The probes run side by side
// (kPictureProbesInFlight at a time, each finished one starting the next), so a page of galleries
// costs a few round trips rather than one per picture. `done` gets each group's tallest pixel
// height (0 when no probe of the group answered), on the main queue, once every probe has ended;
// with no pictures at all it runs on the next turn of the main queue.
void probeTallestPictures(const std::vector<std::vector<std::string>>& groups,
                          std::function<void(std::vector<double>)> done);

} // namespace orvo
