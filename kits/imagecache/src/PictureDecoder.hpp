#pragma once

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIImage.hpp"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kits::imagecache {

// Decodes downloaded pictures on a worker thread of its own, so that no picture can hold up the
// main loop, and hands each result back on the main queue, in order. The worker runs
// UIImage::decode alone (a pure function of the bytes it is given, under the decoder's scan and
// pixel limits) and touches nothing else: the app's code stays on the main thread. Each picture
// counts as work in flight (kits/http WorkInFlight) until its result has been handed back.
class PictureDecoder {
public:
    // Runs on the main queue: the picture, or nullptr for bytes that are not one the decoder takes.
    using Done = std::function<void(platform::UIImagePtr)>;

    PictureDecoder();
    // Waits for the picture being decoded, if any; the ones waiting are dropped.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    void decode(std::string bytes, Done done);

private:
    struct Job;
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<Job>> jobs_;
    bool stopping_ = false;
    platform::RunLoop& main_ = platform::RunLoop::main(); // asked for on the maker's thread
    std::thread worker_;                                  // last: it starts once everything it uses is made
};

} // namespace kits::imagecache
