/*
 * Checks what DemoCertificate::loadOrCreate does with its state folder: it makes a certificate and
 * key there, hands the same certificate back on the next call and replaces a stored pair that
 * can't be used. The call returns an optional error text, so ASSERT_FALSE means success and the
 * out parameter then holds the file paths. The tests that write files do so inside a TestSandbox.
 */
#include "support/TestSandbox.hpp"

#include "demo_service/DemoCertificate.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace {

using demo_service::DemoCertificate;

// A file that can't be opened reads as an empty string, so it shows up as a failed comparison in
// the test.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DemoCertificate, IsMadeOnceWithAPrivateKeyAndReused) {
    support::TestSandbox sandbox;
    DemoCertificate first, second;
    ASSERT_FALSE(DemoCertificate::loadOrCreate(sandbox / "state", first));
    EXPECT_EQ(first.certFile, sandbox / "state/demo-ca.pem");
    EXPECT_NE(contents(first.certFile).find("BEGIN CERTIFICATE"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(first.keyFile.c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits: 0600 lets only the owner read
    // and write the key.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const std::string cert = contents(first.certFile);
    ASSERT_FALSE(DemoCertificate::loadOrCreate(sandbox / "state", second));
    EXPECT_EQ(contents(second.certFile), cert);
}

TEST(DemoCertificate, IsMadeAnewWhenTheStoredOneIsUnusable) {
    support::TestSandbox sandbox;
    // Kept in a folder of its own, so its key is well formed but doesn't belong to the certificate
    // under "state".
    DemoCertificate other;
    ASSERT_FALSE(DemoCertificate::loadOrCreate(sandbox / "other", other));

    struct Case {
        std::string name;
        std::function<void(const DemoCertificate&)> damage;
    };
    const Case cases[] = {
        {"garbage certificate", [](const DemoCertificate& c) { std::ofstream(c.certFile) << "garbage"; }},
        {"missing key", [](const DemoCertificate& c) { std::filesystem::remove(c.keyFile); }},
        {"key of another certificate",
         [&](const DemoCertificate& c) {
             std::filesystem::copy_file(other.keyFile, c.keyFile,
                                        std::filesystem::copy_options::overwrite_existing);
         }},
    };
    // The cases share one folder: the first creates the pair, and each later one starts from the
    // pair the case before it had remade.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DemoCertificate made, again;
        ASSERT_FALSE(DemoCertificate::loadOrCreate(sandbox / "state", made));
        const std::string before = contents(made.certFile);
        c.damage(made);
        ASSERT_FALSE(DemoCertificate::loadOrCreate(sandbox / "state", again));
        const std::string after = contents(again.certFile);
        // With only the key missing the certificate file is still intact, yet it must change too,
        // because a new key needs a new certificate.
        EXPECT_NE(after, before);
        EXPECT_NE(after.find("BEGIN CERTIFICATE"), std::string::npos);
        EXPECT_NE(contents(again.keyFile).find("BEGIN PRIVATE KEY"), std::string::npos);
    }
}

TEST(DemoCertificate, NeedsAStateFolder) {
    DemoCertificate certificate;
    auto error = DemoCertificate::loadOrCreate("", certificate);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "no state folder for the demo certificate");
}

} // namespace
