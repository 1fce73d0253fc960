/*
 * Finds the tallest picture of each group by probing image sizes, a few at a time. All pictures go
 * into one queue held by a shared round object; each answer updates its group's height and starts
 * the next probe, and the last answer hands over the results. The pending callbacks keep the round
 * alive.
 */
#include "Extension/PhotoSizeProbes.hpp"

#include "kits/imagecache/ImageDownloader.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

namespace orvo {

namespace {

// One page's measurements: the probes still to start, the heights so far (0: nothing measured
// yet) and how many answers are still to come.
struct ProbeRound : std::enable_shared_from_this<ProbeRound> {
    std::vector<std::pair<std::size_t, std::string>> queue; // (group, address)
    std::size_t next = 0;
    // Counts unanswered probes, including those not started yet, so it reaches 0 only after the
    // whole queue is done.
    std::size_t waiting = 0;
    double slideWidth = 0;
    std::vector<double> tallest;
    std::function<void(std::vector<double>)> done;

    void startNext() {
        if (next == queue.size()) {
            return;
        }
        const std::size_t group = queue[next].first;
        const std::string address = queue[next].second;
        // Moves on before the probe starts, so an answer that came back at once would already take
        // the following entry.
        ++next;
        kits::imagecache::ImageDownloader::shared().probeSize(
            address, [self = shared_from_this(), group](const kits::imagecache::ImageSizeResult& result) {
                self->answered(group, result);
            });
    }

    void answered(std::size_t group, const kits::imagecache::ImageSizeResult& result) {
        if (result.header) {
            const double height = slideHeight(result.header->width, result.header->height, slideWidth);
            tallest[group] = std::max(tallest[group], height);
        }
        // A failed probe counts as an answer too; otherwise one unreadable picture would keep the
        // round from finishing.
        if (--waiting == 0) {
            finish();
            return;
        }
        startNext();
    }

    void finish() {
        for (double& height : tallest) {
            if (height <= 0) {
                height = kUnmeasuredSlideHeight;
            }
        }
        // The heights are moved out, so this must run only once per round.
        done(std::move(tallest));
    }
};

} // namespace

double slideHeight(int pixelWidth, int pixelHeight, double slideWidth) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return 0;
    }
    // Starting with the double keeps the arithmetic in floating point: 800 by 600 pixels across
    // 400 points gives 300. The 0 returned above for an unusable size never beats a real height
    // and ends up as the fallback in finish.
    return slideWidth * pixelHeight / pixelWidth;
}

void probeTallestSlides(const std::vector<std::vector<std::string>>& groups, double slideWidth,
                        std::function<void(std::vector<double>)> done) {
    auto round = std::make_shared<ProbeRound>();
    round->tallest.assign(groups.size(), 0);
    round->slideWidth = slideWidth;
    round->done = std::move(done);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const auto& address : groups[g]) {
            round->queue.emplace_back(g, address);
        }
    }
    // Must be set before the first probe starts, as every answer counts it down.
    round->waiting = round->queue.size();
    if (round->waiting == 0) {
        // Deferred so that the callback never runs inside this call, just as a caller with
        // pictures would expect.
        platform::RunLoop::main().async([round] { round->finish(); });
        return;
    }
    const std::size_t first = std::min(kPictureProbesInFlight, round->queue.size());
    // With 10 pictures, 6 start here and the other 4 are started by answers.
    for (std::size_t i = 0; i < first; ++i) {
        round->startNext();
    }
}

} // namespace orvo
