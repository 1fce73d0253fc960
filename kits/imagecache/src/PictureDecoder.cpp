#include "PictureDecoder.hpp"

#include "kits/http/WorkInFlight.hpp"

namespace kits::imagecache {

struct PictureDecoder::Job {
    std::string bytes;
    Done done;
    // Shared with the block that hands the result back: dropping that block (a reset loop) ends it.
    std::shared_ptr<http::WorkInFlight> work = std::make_shared<http::WorkInFlight>();
};

PictureDecoder::PictureDecoder() : worker_([this] { run(); }) {}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    worker_.join();
}

void PictureDecoder::decode(std::string bytes, Done done) {
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    job->done = std::move(done);
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void PictureDecoder::run() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.erase(jobs_.begin());
        }
        platform::UIImagePtr image = platform::UIImage::decode(job->bytes);
        job->bytes.clear();
        // The block alone holds the job from here: it ends on the main thread.
        main_.async([job = std::move(job), image = std::move(image)] {
            if (job->done) {
                job->done(image);
            }
        });
    }
}

} // namespace kits::imagecache
