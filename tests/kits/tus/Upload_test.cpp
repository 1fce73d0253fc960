#include "CuttingRelay.hpp"
#include "TusTestSupport.hpp"

#include "kits/tus/Session.hpp"
#include "support/TestSandbox.hpp"
#include "support/TusServerPeer.hpp"

#include <boost/json/parse.hpp>
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <memory>

using namespace kits::tus;
using platform::RunLoop;
using tustest::WireLog;

namespace {

constexpr std::int64_t MiB = 1024 * 1024;

// Against the real tus server from the npm registry, one per test program.
class TusUploadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        serverFolder_ = std::make_unique<support::TestSandbox>();
        server_ = std::make_unique<support::TusServerPeer>(serverFolder_->path());
    }
    static void TearDownTestSuite() {
        server_.reset();
        serverFolder_.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(server_->isRunning()) << server_->error();
        RunLoop::main().reset();
        RunLoop::main().useRealClock();
    }
    void TearDown() override { RunLoop::main().reset(); }

    // A file of `size` bytes in this test's sandbox.
    std::filesystem::path makeFile(std::int64_t size, const std::string& name = "clip.mov") {
        const auto path = sandbox_ / name;
        tustest::writeFile(path, tustest::makeContent(size));
        return path;
    }
    std::shared_ptr<UploadStore> openStore() {
        return std::make_shared<UploadStore>(sandbox_ / "Caches/uploads.json");
    }
    Session session(std::shared_ptr<UploadStore> store, std::shared_ptr<WireLog> log,
                    const std::string& endpoint = server_->endpoint()) {
        return Session(endpoint, std::move(store), true, {}, {std::move(log)});
    }
    // Whether the server stored exactly the bytes of `file`.
    static bool storedAsSent(const Upload& upload, const std::filesystem::path& file) {
        return tustest::readFile(server_->storedFile(upload.uploadURL().value_or(""))) ==
               tustest::readFile(file);
    }

    static std::unique_ptr<support::TestSandbox> serverFolder_;
    static std::unique_ptr<support::TusServerPeer> server_;
    support::TestSandbox sandbox_;
};

std::unique_ptr<support::TestSandbox> TusUploadTest::serverFolder_;
std::unique_ptr<support::TusServerPeer> TusUploadTest::server_;

TEST_F(TusUploadTest, UploadsALargeFileByteForByteWithItsMetadata) {
    const auto file = makeFile(20 * MiB);
    auto store = openStore();
    auto log = std::make_shared<WireLog>();
    auto upload = session(store, log).makeUpload(file, {}, {{"filename", "clip.mov"}, {"id", "42"}});
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    std::optional<std::string> resultURL;
    upload->setProgressBlock([&](std::int64_t written, std::int64_t total) {
        EXPECT_TRUE(RunLoop::main().isLoopThread());
        reports.emplace_back(written, total);
    });
    upload->setResultBlock([&](const std::string& url) { resultURL = url; });
    upload->setFailureBlock(
        [](const std::optional<Error>& error) { ADD_FAILURE() << error->localizedDescription; });

    upload->resume();
    ASSERT_TRUE(tustest::runToEnd(*upload));

    ASSERT_EQ(upload->state(), Upload::State::finished);
    EXPECT_EQ(resultURL, upload->uploadURL());
    EXPECT_TRUE(storedAsSent(*upload, file)) << "the server stored other bytes";
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(20 * MiB, 20 * MiB));
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_LE(reports[i - 1].first, reports[i].first);
    EXPECT_EQ(log->methods(), (std::vector<std::string>{"POST 201", "PATCH 204"}));
    EXPECT_EQ(log->exchanges[0].uploadLength, std::to_string(20 * MiB));
    EXPECT_EQ(store->uploadURL(upload->fingerprint()), std::nullopt) << "a finished upload leaves the store";

    // The server decoded the metadata as sent.
    auto info =
        boost::json::parse(tustest::readFile(server_->storedFile(*upload->uploadURL()).string() + ".json"));
    const auto& metadata = info.at("metadata");
    EXPECT_EQ(metadata.at("filename").as_string(), "clip.mov");
    EXPECT_EQ(metadata.at("id").as_string(), "42");
}

TEST_F(TusUploadTest, ResumesFromTheServersOffsetAfterTheConnectionIsCut) {
    const auto file = makeFile(20 * MiB);
    tustest::CuttingRelay relay(server_->port(), 8 * MiB);
    auto store = openStore();
    auto log = std::make_shared<WireLog>();
    auto upload =
        session(store, log, "http://127.0.0.1:" + std::to_string(relay.port()) + "/files/").makeUpload(file);
    std::optional<Error> failure;
    upload->setFailureBlock([&](const std::optional<Error>& error) { failure = error; });

    upload->resume();
    ASSERT_TRUE(tustest::runToEnd(*upload));
    ASSERT_TRUE(relay.didCut());
    ASSERT_EQ(upload->state(), Upload::State::failed);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, ErrorKind::transport);
    EXPECT_FALSE(failure->localizedDescription.empty());
    EXPECT_EQ(store->uploadURL(upload->fingerprint()), upload->uploadURL()) << "kept for the resume";

    log->exchanges.clear();
    upload->resume();
    ASSERT_TRUE(tustest::runToEnd(*upload)) << ::testing::PrintToString(log->methods());
    ASSERT_EQ(upload->state(), Upload::State::finished);
    EXPECT_TRUE(storedAsSent(*upload, file)) << "the server stored other bytes";
    ASSERT_EQ(log->methods(), (std::vector<std::string>{"HEAD 200", "PATCH 204"}));
    const auto serverOffset = parseByteCount(log->exchanges[0].uploadOffset.value_or(""));
    ASSERT_TRUE(serverOffset);
    EXPECT_GT(*serverOffset, 0);
    EXPECT_LE(*serverOffset, 8 * MiB);
    EXPECT_EQ(log->exchanges[1].bodyOffset, serverOffset) << "goes on where the server stands";
}

TEST_F(TusUploadTest, ANewClientResumesFromTheStoredAddressAfterARestart) {
    const auto file = makeFile(6 * MiB);
    std::string firstURL;
    {
        auto log = std::make_shared<WireLog>();
        auto upload = session(openStore(), log).makeUpload(file);
        upload->setChunkSize(1 * MiB);
        upload->setProgressBlock([&](std::int64_t, std::int64_t) {
            if (upload->offset() == 3 * MiB)
                upload->stop(); // the process ends here
        });
        upload->resume();
        ASSERT_TRUE(tustest::runToStop(*upload));
        firstURL = upload->uploadURL().value_or("");
    }
    RunLoop::main().reset();

    auto log = std::make_shared<WireLog>();
    auto upload = session(openStore(), log).makeUpload(file);
    upload->resume();
    ASSERT_TRUE(tustest::runToEnd(*upload));
    ASSERT_EQ(upload->state(), Upload::State::finished);
    EXPECT_EQ(upload->uploadURL(), firstURL);
    EXPECT_TRUE(storedAsSent(*upload, file)) << "the server stored other bytes";
    ASSERT_EQ(log->methods(), (std::vector<std::string>{"HEAD 200", "PATCH 204"}));
    EXPECT_EQ(log->exchanges[0].uploadOffset, std::to_string(3 * MiB));
    EXPECT_EQ(log->exchanges[1].bodyOffset, 3 * MiB);
}

// Sends bytes to an upload behind the client's back, as another device of the user would.
long patchBehindTheClientsBack(const std::string& url, std::int64_t offset, const std::string& bytes) {
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Tus-Resumable: 1.0.0");
    headers = curl_slist_append(headers, "Content-Type: application/offset+octet-stream");
    headers = curl_slist_append(headers, ("Upload-Offset: " + std::to_string(offset)).c_str());
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PATCH");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, bytes.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return status;
}

TEST_F(TusUploadTest, ReReadsTheOffsetAfterAConflictAndGoesOn) {
    const std::string content = tustest::makeContent(4 * MiB);
    const auto file = sandbox_ / "clip.mov";
    tustest::writeFile(file, content);
    auto log = std::make_shared<WireLog>();
    auto upload = session(openStore(), log).makeUpload(file);
    upload->setChunkSize(1 * MiB);
    bool moved = false;
    upload->setProgressBlock([&](std::int64_t, std::int64_t) {
        if (!moved && upload->offset() == 1 * MiB) {
            moved = true;
            EXPECT_EQ(patchBehindTheClientsBack(*upload->uploadURL(), MiB, content.substr(MiB, MiB / 2)),
                      204);
        }
    });
    upload->resume();
    ASSERT_TRUE(tustest::runToEnd(*upload));
    ASSERT_EQ(upload->state(), Upload::State::finished);
    EXPECT_TRUE(storedAsSent(*upload, file)) << "the server stored other bytes";
    ASSERT_GE(log->exchanges.size(), 5u);
    EXPECT_EQ(log->methods()[2], "PATCH 409");
    EXPECT_EQ(log->methods()[3], "HEAD 200");
    EXPECT_EQ(log->exchanges[3].uploadOffset, std::to_string(MiB + MiB / 2));
    EXPECT_EQ(log->exchanges[4].bodyOffset, MiB + MiB / 2);
}

TEST_F(TusUploadTest, StartsAnewWhenTheServerNoLongerHasTheUpload) {
    const auto file = makeFile(3 * MiB);
    auto store = openStore();
    {
        auto upload = session(store, std::make_shared<WireLog>()).makeUpload(file);
        upload->setChunkSize(1 * MiB);
        upload->setProgressBlock([&](std::int64_t, std::int64_t) {
            if (upload->offset() == MiB)
                upload->stop();
        });
        upload->resume();
        ASSERT_TRUE(tustest::runToStop(*upload));
        const auto stored = server_->storedFile(*upload->uploadURL());
        std::filesystem::remove(stored);
        std::filesystem::remove(stored.string() + ".json");
    }
    auto log = std::make_shared<WireLog>();
    auto upload = session(store, log).makeUpload(file);
    upload->resume();
    ASSERT_TRUE(tustest::runToEnd(*upload));
    ASSERT_EQ(upload->state(), Upload::State::finished);
    EXPECT_EQ(log->methods(), (std::vector<std::string>{"HEAD 404", "POST 201", "PATCH 204"}));
    EXPECT_TRUE(storedAsSent(*upload, file)) << "the server stored other bytes";
}

TEST_F(TusUploadTest, AFileThatCannotBeReadFailsWithoutARequest) {
    auto log = std::make_shared<WireLog>();
    auto upload = session(openStore(), log).makeUpload(sandbox_ / "missing.mov");
    std::optional<Error> failure;
    upload->setFailureBlock([&](const std::optional<Error>& error) { failure = error; });
    upload->resume();
    ASSERT_EQ(upload->state(), Upload::State::failed);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, ErrorKind::fileUnreadable);
    EXPECT_TRUE(log->exchanges.empty());
}

} // namespace
