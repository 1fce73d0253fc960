/*
 * Measures the pictures of several groups through one shared round, which keeps the queue, the
 * tallest heights and the count of answers due. A few probes are started at once, and each answer
 * records its height and starts the next, until the last one hands over the heights.
 */
#include "Classes/UI/Explore/Items/PhotoSizeProbes.hpp"

#include "kits/imagecache/ImageDownloader.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

namespace orvo {

namespace {

// One page's measurements: the probes still to start, the heights so far and how many answers
// are still to come.
struct ProbeRound : std::enable_shared_from_this<ProbeRound> {
    std::vector<std::pair<std::size_t, std::string>> queue; // (group, address)
    std::size_t next = 0;
    std::size_t waiting = 0;
    std::vector<double> tallest;
    std::function<void(std::vector<double>)> done;

    // Takes the next picture, or does nothing when the queue is used up while other probes are
    // still running. The callback's shared pointer keeps the round alive after
    // probeTallestPictures has returned.
    void startNext() {
        if (next == queue.size()) {
            return;
        }
        const auto [group, address] = queue[next++];
        const std::size_t g = group;
        kits::imagecache::ImageDownloader::shared().probeSize(
            address, [self = shared_from_this(), g](const kits::imagecache::ImageSizeResult& result) {
                self->answered(g, result);
            });
    }

    void answered(std::size_t group, const kits::imagecache::ImageSizeResult& result) {
        // A probe without a header leaves the height alone but is still counted below; otherwise
        // the round would not end.
        if (result.header) {
            tallest[group] = std::max(tallest[group], double(result.header->height));
        }
        // Counts all pictures, not just those running. With 8 pictures, 6 start at once, the first
        // two answers start the last two, and the eighth calls done.
        if (--waiting == 0) {
            done(std::move(tallest));
            return;
        }
        startNext();
    }
};

} // namespace

void probeTallestPictures(const std::vector<std::vector<std::string>>& groups,
                          std::function<void(std::vector<double>)> done) {
    auto round = std::make_shared<ProbeRound>();
    round->tallest.assign(groups.size(), 0);
    round->done = std::move(done);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const auto& address : groups[g]) {
            round->queue.emplace_back(g, address);
        }
    }
    round->waiting = round->queue.size();
    if (round->waiting == 0) {
        platform::RunLoop::main().async([round] { round->done(std::move(round->tallest)); });
        return;
    }
    const std::size_t first = std::min(kPictureProbesInFlight, round->queue.size());
    for (std::size_t i = 0; i < first; ++i) {
        round->startNext();
    }
}

} // namespace orvo
