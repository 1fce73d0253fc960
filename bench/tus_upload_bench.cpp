// Throughput of the resumable-upload client against the real tus server on loopback, beside a
// plain HTTP PUT of the same file to the same server process (which stores it the same way).
// Then the same through the app: the upload service, announced as a screen announces a video,
// uploading over HTTPS to the demo service, which passes the upload on to the tus server as in
// `scripts/demo`; beside it, a plain PUT of the file over the same way.
#include "App/Upload/UploadService.hpp"
#include "Core/Network/Environment.hpp"
#include "demo_service/UploadForwarding.hpp"
#include "kits/http/Provider.hpp"
#include "kits/http/TransportSettings.hpp"
#include "kits/tus/Session.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "support/TestSandbox.hpp"
#include "support/TusServerPeer.hpp"

#include <benchmark/benchmark.h>

#include "DemoBenchService.hpp"
#include <fstream>
#include <memory>
#include <optional>

namespace {

// 104,857,600 bytes. The PUTs send exactly this many from the file, and every throughput figure is
// worked out from it.
constexpr std::int64_t kFileSize = 100 * 1024 * 1024;

// `kFileSize` bytes that no layer can compress away to nothing.
void writeVideo(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    std::string block(1024 * 1024, '\0');
    // The division has to come out even, here 100 blocks of 1 MiB; with a size that is not a whole
    // number of blocks the file would end short of `kFileSize`.
    for (std::int64_t i = 0; i < kFileSize / static_cast<std::int64_t>(block.size()); ++i) {
        // Marks one byte in every 64 with a value that depends on the block: block 3 gets 3, 67,
        // 131, 195 and then the same again, so neighbouring blocks differ.
        for (std::size_t j = 0; j < block.size(); j += 64)
            block[j] = static_cast<char>(i + j);
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
}

// Hands the folder back so that it can be created in the middle of a member initialiser, before
// the server that uses it starts.
std::filesystem::path madeFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

struct Peer {
    // Declared first because `server` and `file` are initialised from it; members are destroyed in
    // reverse, so the server goes before its folder.
    support::TestSandbox folder;
    support::TusServerPeer server{madeFolder(folder / "server")};
    std::filesystem::path file = folder / "video.mov";

    Peer() {
        writeVideo(file);
        // The transfers run over real sockets, so the run loop is switched to real time before any
        // benchmark waits on it with a limit in seconds.
        platform::RunLoop::main().useRealClock();
    }
};

Peer& peer() {
    // Made on the first call and kept until the program ends, so the file is written and the
    // server started once. Benchmarks call this before their loop, which keeps that work out of
    // the timing.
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
        // Failure ends the wait too, so a broken upload does not sit out the 120 second limit. The
        // check after it tells a finished upload from one that failed or ran out of time.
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
        // Belongs to one round, so each wait starts with no result and ends only when this round's
        // callback has filled it in.
        std::optional<kits::http::Result> result;
        provider.request(kits::http::Target{sink, "", kits::http::Method::PUT,
                                            kits::http::FileBodyTask{p.file.string(), 0, kFileSize,
                                                                     "application/octet-stream"}},
                         [&](const kits::http::Result& r) { result = r; });
        platform::RunLoop::main().runUntil([&] { return result.has_value(); }, 120);
        // The order matters: `result` is empty after a timeout, and the response is looked at only
        // once the request is known to have succeeded. Any status but 204 counts as a failure.
        if (!result || !result->isSuccess() || result->response()->statusCode != 204)
            state.SkipWithError("the PUT did not succeed");
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

// The app's way: the demo service on loopback (HTTPS) passing the uploads on to a tus server.
struct ServicePeer : DemoBenchService {
    // `state` is the folder inherited from DemoBenchService, not a benchmark::State. The base is
    // constructed before these members, so they can build on it.
    support::TusServerPeer server{madeFolder(state / "server")};
    std::filesystem::path file = madeFolder(state / "sandbox/Documents") / "video.mov";

    ServicePeer() : DemoBenchService("orvo-tus-upload-bench") {
        writeVideo(file);
        // A constructor cannot return an error, so it stops before adding routes and leaves the
        // cause for `failure()` to report.
        if (error || !server.isRunning()) {
            return;
        }
        demo_service::forwardUploads(demo, server.port());
        const int port = server.port();
        // Passes /files/sink on to the tus server's own /sink. The request arrives const, so a
        // copy gets the new path, and the port is captured by value because the handler runs
        // later. The demo service tries the latest route first, so this one goes ahead of any
        // added earlier.
        demo.addRoute("PUT", "/files/sink", [port](const demo_service::RecordedRequest& request) {
            auto sink = request;
            sink.path = "/sink";
            return demo_service::forwardUpload(port, sink);
        });
    }
    std::optional<std::string> failure() const {
        // The demo service's own error comes first, then the tus server's; nothing means that both
        // are usable.
        return error ? error : server.isRunning() ? std::nullopt : std::optional(server.error());
    }
};

ServicePeer& servicePeer() {
    static ServicePeer shared;
    return shared;
}

void BM_UploadService(benchmark::State& state) {
    auto& p = servicePeer();
    if (const auto failure = p.failure()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    auto& center = platform::NotificationCenter::defaultCenter();
    const auto url = platform::URL::parse("file://" + p.file.string());
    for (auto _ : state) {
        state.PauseTiming();
        // A new service and an empty upload store: each round uploads the whole file again.
        orvo::UploadService::resetShared();
        // Goes between dropping the old service and making the new one, so the new one starts with
        // no stored file to read.
        std::filesystem::remove(platform::Sandbox::caches() / orvo::UploadService::FILE_NAME);
        // The demo service logs every request, so the log would otherwise grow from round to
        // round.
        p.demo.clearRequests();
        orvo::UploadService::shared();
        bool finished = false, failed = false;
        // Both observers are in place before the upload is announced, so an early outcome is not
        // missed. They write to flags that live for this round only.
        auto result = center.addObserver(orvo::UploadService::kUploadResult,
                                         [&](const platform::Notification&) { finished = true; });
        auto failure = center.addObserver(orvo::UploadService::kUploadFailure,
                                          [&](const platform::Notification&) { failed = true; });
        state.ResumeTiming();
        // The timed part runs from this announcement to the result or failure notification;
        // setting up the service and the observers is left out.
        center.post(orvo::UploadService::kUploadServer,
                    platform::UserInfo{{"content", *url}, {"video_id", std::int64_t{42}}});
        platform::RunLoop::main().runUntil([&] { return finished || failed; }, 300);
        // Reached after a failure notification as well as after 300 seconds without either one.
        if (!finished) {
            state.SkipWithError("the upload service did not finish the upload");
            break;
        }
    }
    // The shared service outlives the loop, so the last round's is dropped here.
    orvo::UploadService::resetShared();
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

void BM_PlainPutThroughTheDemoService(benchmark::State& state) {
    auto& p = servicePeer();
    if (const auto failure = p.failure()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    kits::http::Provider provider(kits::http::TransportSettings::fromBundle(platform::Bundle::main()));
    // The endpoint has to end in a slash, as the name is simply appended; the path must match the
    // /files/sink route of ServicePeer.
    const std::string sink = orvo::uploadFilesEndpoint() + "sink";
    for (auto _ : state) {
        state.PauseTiming();
        p.demo.clearRequests();
        state.ResumeTiming();
        std::optional<kits::http::Result> result;
        provider.request(kits::http::Target{sink, "", kits::http::Method::PUT,
                                            kits::http::FileBodyTask{p.file.string(), 0, kFileSize,
                                                                     "application/octet-stream"}},
                         [&](const kits::http::Result& r) { result = r; });
        platform::RunLoop::main().runUntil([&] { return result.has_value(); }, 300);
        if (!result || !result->isSuccess() || result->response()->statusCode != 204) {
            state.SkipWithError("the PUT did not succeed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

// The baseline runs before and after the upload it is compared with, so drift during the run shows
// as a gap between its two figures. Real time is used because much of the work happens in the
// server process, which this thread's CPU time would miss. Five rounds move 500 MiB.
BENCHMARK(BM_PlainPut)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_TusUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PlainPut)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// The same bracketing for the way through the demo service: plain PUT, upload service, plain PUT.
BENCHMARK(BM_PlainPutThroughTheDemoService)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_UploadService)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PlainPutThroughTheDemoService)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
