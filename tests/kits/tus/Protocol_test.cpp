#include "kits/tus/Protocol.hpp"
#include "kits/tus/UploadStore.hpp"

#include "support/TestSandbox.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace kits::tus;

namespace {

TEST(TusProtocol, EncodesMetadataAsBase64ValuesAndRefusesKeysItCannotCarry) {
    struct Case {
        Metadata metadata;
        std::optional<std::string> encoded;
    };
    const std::vector<Case> cases{
        {{}, ""},
        {{{"filename", "clip.mov"}, {"id", "42"}}, "filename Y2xpcC5tb3Y=,id NDI="},
        {{{"empty", ""}, {"id", "7"}}, "empty,id Nw=="},
        {{{"name", "a,b c\xc3\xa9"}}, "name YSxiIGPDqQ=="},
        {{{"", "x"}}, std::nullopt},
        {{{"two words", "x"}}, std::nullopt},
        {{{"a,b", "x"}}, std::nullopt},
        {{{"caf\xc3\xa9", "x"}}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encodeMetadata(c.metadata), c.encoded) << c.encoded.value_or("(refused)");
}

TEST(TusProtocol, ReadsOnlyPlainDecimalByteCounts) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> value;
    };
    const std::vector<Case> cases{
        {"0", 0},
        {"20971520", 20971520},
        {" 17 ", 17},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"1e3", std::nullopt},
        {"12abc", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseByteCount(c.text), c.value) << '"' << c.text << '"';
}

TEST(TusProtocol, ResolvesTheUploadAddressAndRefusesOnesThatLeaveHttp) {
    const std::string https = "https://upload.orvo.example/files/";
    const std::string http = "http://127.0.0.1:1080/files/";
    struct Case {
        std::string endpoint, location;
        std::optional<std::string> resolved;
    };
    const std::vector<Case> cases{
        {https, "https://upload.orvo.example/files/abc", "https://upload.orvo.example/files/abc"},
        {https, "/files/abc", "https://upload.orvo.example/files/abc"},
        {https, "abc", "https://upload.orvo.example/files/abc"},
        {https, "https://cdn.orvo.example/u/1", "https://cdn.orvo.example/u/1"},
        {http, "http://127.0.0.1:1080/files/abc", "http://127.0.0.1:1080/files/abc"},
        {http, "https://127.0.0.1:1443/files/abc", "https://127.0.0.1:1443/files/abc"},
        {https, "http://upload.orvo.example/files/abc", std::nullopt},
        {https, "file:///etc/passwd", std::nullopt},
        {https, "javascript:alert(1)", std::nullopt},
        {https, "", std::nullopt},
        {https, "https://" + std::string(3000, 'a') + ".example/", std::nullopt},
        {https, "/files/abc\xff", std::nullopt},
        {https, std::string("/files/abc\0/../evil", 19), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveUploadURL(c.endpoint, c.location), c.resolved) << c.endpoint << " + " << c.location;
}

TEST(TusUploadStore, KeepsAddressesAcrossInstancesUntilRemoved) {
    support::TestSandbox sandbox;
    const auto file = sandbox / "Library/Caches/uploads.json";
    {
        UploadStore store(file);
        store.setUploadURL("a", "https://upload.orvo.example/files/1");
        store.setUploadURL("b", "https://upload.orvo.example/files/2");
        store.remove("b");
    }
    UploadStore reopened(file);
    EXPECT_EQ(reopened.uploadURL("a"), "https://upload.orvo.example/files/1");
    EXPECT_EQ(reopened.uploadURL("b"), std::nullopt);
    EXPECT_EQ(reopened.file(), file);
}

TEST(TusUploadStore, HostileTextNeverCostsTheOtherUploads) {
    support::TestSandbox sandbox;
    const auto file = sandbox / "Library/Caches/uploads.json";
    struct Case {
        const char* name;
        std::string fingerprint, url;
        bool kept;
    };
    const std::vector<Case> cases{
        {"a name that is not UTF-8", "e /tmp/v\xff.mov 10 1", "https://upload.orvo.example/files/3", false},
        {"an address that is not UTF-8", "e /tmp/v.mov 10 1", "https://upload.orvo.example/\xc3", false},
        {"NUL", std::string("e /tmp/v\0.mov", 14), "https://upload.orvo.example/files/4", true},
        {"one megabyte", "e /tmp/" + std::string(1 << 20, 'v'), "https://upload.orvo.example/files/5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        {
            UploadStore store(file);
            store.setUploadURL("a", "https://upload.orvo.example/files/1");
            testing::internal::CaptureStderr();
            store.setUploadURL(c.fingerprint, c.url);
            testing::internal::GetCapturedStderr();
        }
        UploadStore reopened(file);
        EXPECT_EQ(reopened.uploadURL("a"), "https://upload.orvo.example/files/1");
        EXPECT_EQ(reopened.uploadURL(c.fingerprint),
                  c.kept ? std::optional<std::string>(c.url) : std::nullopt);
    }
}

} // namespace
