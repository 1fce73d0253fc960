#include "Classes/UI/Explore/Items/PhotoSizeProbes.hpp"

#include "kits/imagecache/ImageDownloader.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace orvo {

namespace {

struct ProbeRound {
    std::vector<double> tallest;
    std::size_t waiting = 0;
    std::function<void(std::vector<double>)> done;
};

} // namespace

void probeTallestPictures(const std::vector<std::vector<std::string>>& groups,
                          std::function<void(std::vector<double>)> done) {
    auto round = std::make_shared<ProbeRound>();
    round->tallest.assign(groups.size(), 0);
    round->done = std::move(done);
    for (const auto& group : groups) {
        round->waiting += group.size();
    }
    if (round->waiting == 0) {
        platform::RunLoop::main().async([round] { round->done(std::move(round->tallest)); });
        return;
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const auto& address : groups[g]) {
            kits::imagecache::ImageDownloader::shared().probeSize(
                address, [round, g](const kits::imagecache::ImageSizeResult& result) {
                    if (result.header) {
                        round->tallest[g] = std::max(round->tallest[g], double(result.header->height));
                    }
                    if (--round->waiting == 0) {
                        round->done(std::move(round->tallest));
                    }
                });
        }
    }
}

} // namespace orvo
