#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace orvo {

// How many picture probes run side by side, as a browser keeps at most six connections to one
// host: the connections are reused by the probes that follow instead of piling up on the server.
inline constexpr std::size_t kPictureProbesInFlight = 6;

// The height of a photo pager when none of its pictures could be measured: the pager stays in
// view with its placeholders instead of collapsing.
inline constexpr double kUnmeasuredSlideHeight = 200;

// The height in points of a picture of the given pixel size shown across `slideWidth` points,
// its proportions kept.
double slideHeight(int pixelWidth, int pixelHeight, double slideWidth);

// Measures groups of pictures (a gallery's photos, an exclusive row's slides) from the first
// bytes of each file, and gives each group the height its pager needs at `slideWidth`: the
// tallest of its pictures shown at that width, or kUnmeasuredSlideHeight when none of them could
// be measured. The probes run side by side (kPictureProbesInFlight at a time, each finished one
// starting the next), so a page costs a few round trips rather than one per picture; the main
// queue never waits. `done` runs on the main queue once every probe has ended; with no pictures
// at all it runs on the next turn of the main queue.
void probeTallestSlides(const std::vector<std::vector<std::string>>& groups, double slideWidth,
                        std::function<void(std::vector<double>)> done);

} // namespace orvo
