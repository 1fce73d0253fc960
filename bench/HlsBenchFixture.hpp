// What the player benchmarks share: the demo service on loopback serving made-up HLS streams, and
// the plain HTTP-kit fetch of a playlist and its first segments that they measure the player
// against.
#pragma once

#include "demo_service/DemoService.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace bench_hls {

// The demo service, started once per process in a state folder of its own, on the real clock.
struct DemoStreams {
    explicit DemoStreams(const std::string& name)
        : state(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))),
          demo({demo_service::DemoService::defaultFixturesDir(), state}), error(demo.start()) {
        platform::RunLoop::main().useRealClock();
    }
    ~DemoStreams() {
        demo.stop();
        std::filesystem::remove_all(state);
    }
    DemoStreams(const DemoStreams&) = delete;
    DemoStreams& operator=(const DemoStreams&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(demo.httpPort()); }
    // An on-demand stream of `segments` segments of 6 s and `segmentBytes` bytes each.
    std::string playlist(int segments, int segmentBytes) const {
        return base() + "/media/vod/" + std::to_string(segments) + "/6/" + std::to_string(segmentBytes) +
               "/index.m3u8";
    }
    std::string segment(int segmentBytes, int index) const {
        return base() + "/media/segment/" + std::to_string(segmentBytes) + "/vod-" + std::to_string(index) +
               ".ts";
    }

    std::filesystem::path state;
    demo_service::DemoService demo;
    std::optional<std::string> error;
};

// Fetches the playlist, then `segments` segments one after another, each asked for from the
// previous answer's completion (as the player does), while the loop runs.
struct PlainFetch {
    kits::http::Provider& provider;
    const DemoStreams& streams;
    int playlistSegments = 1;
    int segmentBytes = 1;
    int segments = 1; // how many to fetch after the playlist
    int next = -1;    // -1: the playlist
    std::size_t bytes = 0;
    bool failed = false;
    bool done = false;

    void start() {
        const std::string url =
            next < 0 ? streams.playlist(playlistSegments, segmentBytes) : streams.segment(segmentBytes, next);
        provider.request(kits::http::Target{url, "", kits::http::Method::GET, kits::http::PlainTask{}, {}},
                         [this](const kits::http::Result& result) {
                             if (!result.isSuccess() || result.response()->statusCode != 200) {
                                 failed = done = true;
                                 return;
                             }
                             if (next >= 0) {
                                 bytes += result.response()->body.size();
                             }
                             if (++next == segments) {
                                 done = true;
                                 return;
                             }
                             start();
                         });
    }

    // Runs the fetch to its end; false when it failed or took longer than `timeout` seconds.
    bool run(double timeout) {
        start();
        platform::RunLoop::main().runUntil([this] { return done; }, timeout);
        return done && !failed;
    }
};

} // namespace bench_hls
