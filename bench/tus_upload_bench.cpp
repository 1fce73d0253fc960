// Throughput of the resumable-upload client against the real tus server on loopback, beside a
// plain HTTP PUT of the same file to the same server process (which stores it the same way).
#include "kits/http/Provider.hpp"
#include "kits/tus/Session.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "support/TestSandbox.hpp"
#include "support/TusServerPeer.hpp"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <optional>

namespace {

constexpr std::int64_t kFileSize = 100 * 1024 * 1024;

struct Peer {
    support::TestSandbox folder;
    support::TusServerPeer server{folder / "server"};
    std::filesystem::path file = folder / "video.mov";

    Peer() {
        std::filesystem::create_directories(folder / "server");
        std::ofstream out(file, std::ios::binary);
        std::string block(1024 * 1024, '\0');
        for (std::int64_t i = 0; i < kFileSize / static_cast<std::int64_t>(block.size()); ++i) {
            for (std::size_t j = 0; j < block.size(); j += 64)
                block[j] = static_cast<char>(i + j);
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
        platform::RunLoop::main().useRealClock();
    }
};

Peer& peer() {
    static Peer shared;
    return shared;
}

void BM_TusUpload(benchmark::State& state) {
    auto& p = peer();
    if (!p.server.isRunning()) {
        state.SkipWithError(p.server.error().c_str());
        return;
    }
    for (auto _ : state) {
        auto store = std::make_shared<kits::tus::UploadStore>(p.folder / "store.json");
        kits::tus::Session session(p.server.endpoint(), store, true, {});
        auto upload = session.makeUpload(p.file, {}, {{"filename", "video.mov"}});
        upload->resume();
        platform::RunLoop::main().runUntil(
            [&] {
                return upload->state() == kits::tus::Upload::State::finished ||
                       upload->state() == kits::tus::Upload::State::failed;
            },
            120);
        if (upload->state() != kits::tus::Upload::State::finished)
            state.SkipWithError("the upload did not finish");
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

void BM_PlainPut(benchmark::State& state) {
    auto& p = peer();
    if (!p.server.isRunning()) {
        state.SkipWithError(p.server.error().c_str());
        return;
    }
    kits::http::Provider provider(kits::http::TransportSettings{});
    const std::string sink = "http://127.0.0.1:" + std::to_string(p.server.port()) + "/sink";
    for (auto _ : state) {
        std::optional<kits::http::Result> result;
        provider.request(kits::http::Target{sink, "", kits::http::Method::PUT,
                                            kits::http::FileBodyTask{p.file.string(), 0, kFileSize,
                                                                     "application/octet-stream"}},
                         [&](const kits::http::Result& r) { result = r; });
        platform::RunLoop::main().runUntil([&] { return result.has_value(); }, 120);
        if (!result || !result->isSuccess() || result->response()->statusCode != 204)
            state.SkipWithError("the PUT did not succeed");
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

BENCHMARK(BM_PlainPut)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_TusUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PlainPut)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
