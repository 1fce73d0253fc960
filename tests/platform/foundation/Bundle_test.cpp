/*
 * Loads the app's real resource folder and small generated folders through Bundle::load, and
 * checks what the resulting bundles answer about identity, resource paths, service hosts and
 * settings. Tests of the shipped content start from appBundle, so a change to those JSON files can
 * fail them without any change to the code. Bundles are values: the with... calls return changed
 * copies, which lets tests derive variants freely. The exception is the main bundle, which is
 * shared by the whole process and has to be put back by the test that sets it.
 */
#include "platform/foundation/Bundle.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <boost/json/parse.hpp>

#include "TestPaths.hpp"
#include "support/TestSandbox.hpp"

using platform::Bundle;

namespace {

// The path is built from a source directory fixed at compile time, so the tests read the
// checked-out files whatever the working directory is.
const std::filesystem::path appResources = std::filesystem::path(ORVO_SOURCE_DIR) / "Orvo/Resources";

// A failed load is recorded here together with the loader's reason, then an empty Bundle is
// returned, so the calling test runs on and fails its own expectations instead of throwing on an
// empty optional.
Bundle appBundle() {
    std::string error;
    std::optional<Bundle> bundle = Bundle::load(appResources, error);
    EXPECT_TRUE(bundle) << error;
    return bundle.value_or(Bundle());
}

// The stream is a temporary, destroyed at the end of the statement, so the text is flushed and the
// file closed before the caller loads the folder.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(BundleTest, TheAppsBundleIsTheProductionApp) {
    Bundle bundle = appBundle();
    EXPECT_EQ(bundle.identifier(), "tv.orvo.app");
    EXPECT_EQ(bundle.shortVersion(), "3.0.0");
    EXPECT_EQ(bundle.resourcesPath(), appResources);
    EXPECT_EQ(bundle.resourcePath("Settings.json"), appResources / "Settings.json");
    EXPECT_FALSE(bundle.resourcePath("missing.png"));
    // An empty name joined to the folder would give the folder itself, which exists, so it needs
    // its own check beside the missing file.
    EXPECT_FALSE(bundle.resourcePath(""));
}

// Every kind of host has a name in every environment, one label under that environment's domain,
// so that the demo certificate and the exact-host checks cover them all.
TEST(BundleTest, EveryKindOfHostHasANameInEveryEnvironment) {
    Bundle bundle = appBundle();
    // Production has no label of its own: "api" becomes api.orvo.example there, but
    // api.staging.orvo.example in staging.
    const std::vector<std::pair<std::string, std::string>> environments{{"development", ".dev.orvo.example"},
                                                                        {"staging", ".staging.orvo.example"},
                                                                        {"production", ".orvo.example"}};
    const std::vector<std::string> kinds{"api",           "shortvideo-api", "news-api", "mobile-web",
                                         "upload",        "shortvideo-web", "www",      "radio",
                                         "fenno-staging", "altura-web"};
    for (const auto& [environment, domain] : environments) {
        std::set<std::string> names;
        for (const std::string& kind : kinds) {
            SCOPED_TRACE(environment + " " + kind);
            std::optional<std::string> host = bundle.serviceHost(kind, environment);
            // The next line dereferences the optional, so a missing host has to end the test here.
            ASSERT_TRUE(host);
            EXPECT_EQ(*host, kind + domain);
            names.insert(*host);
        }
        // The set drops duplicates, so an equal size means no two kinds share a host in this
        // environment.
        EXPECT_EQ(names.size(), kinds.size());
    }
    // An unknown environment or an unknown kind gives no host; neither falls back to another
    // entry.
    EXPECT_FALSE(bundle.serviceHost("api", "preview"));
    EXPECT_FALSE(bundle.serviceHost("ftp", "production"));
}

TEST(BundleTest, OverridesMakeANewBundleAndLeaveTheOriginalAlone) {
    Bundle original = appBundle();
    Bundle demo = original.withIdentifier("tv.orvo.app.dev-orvo")
                      .withSetting("httpCAFile", "/tmp/demo-ca.pem")
                      .withSetting("httpConnectTo",
                                   boost::json::parse(R"(["::443:127.0.0.1:8443", "::80:127.0.0.1:8080"])"));

    EXPECT_EQ(demo.identifier(), "tv.orvo.app.dev-orvo");
    EXPECT_EQ(demo.settingString("httpCAFile"), "/tmp/demo-ca.pem");
    // A setting that holds one string also reads as a list of one. The reverse does not hold: the
    // list under httpConnectTo gives no single string.
    EXPECT_EQ(demo.settingStrings("httpCAFile"), std::vector<std::string>{"/tmp/demo-ca.pem"});
    EXPECT_EQ(demo.settingStrings("httpConnectTo"),
              (std::vector<std::string>{"::443:127.0.0.1:8443", "::80:127.0.0.1:8080"}));
    EXPECT_FALSE(demo.settingString("httpConnectTo"));
    // Overrides carry the loaded hosts along, so a derived bundle still resolves the same
    // services.
    EXPECT_EQ(demo.serviceHost("api", "development"), original.serviceHost("api", "development"));

    EXPECT_EQ(original.identifier(), "tv.orvo.app");
    EXPECT_FALSE(original.setting("httpCAFile"));
    EXPECT_TRUE(original.settingStrings("httpConnectTo").empty());
}

TEST(BundleTest, SettingsReadByTheirType) {
    // Starts from an empty bundle, so every setting read below was put there by this chain and no
    // file is involved.
    Bundle bundle = Bundle()
                        .withSetting("key", "abc")
                        .withSetting("count", 3)
                        .withSetting("mixed", boost::json::parse(R"(["a", 1])"))
                        .withSetting("object", boost::json::parse(R"({"a": "b"})"));
    EXPECT_EQ(bundle.setting("count"), boost::json::value(3));
    EXPECT_FALSE(bundle.settingString("count"));
    EXPECT_TRUE(bundle.settingStrings("count").empty());
    // One element that is not a string empties the whole list; the "a" before it is not returned
    // on its own.
    EXPECT_TRUE(bundle.settingStrings("mixed").empty());
    EXPECT_EQ(bundle.setting("object"), boost::json::parse(R"({"a": "b"})"));
    EXPECT_FALSE(bundle.setting("absent"));
}

TEST(BundleTest, TheMainBundleIsTheOneTheHostSet) {
    Bundle::setMain(appBundle().withIdentifier("tv.orvo.app.rc-orvo"));
    EXPECT_EQ(Bundle::main().identifier(), "tv.orvo.app.rc-orvo");
    // Replaces the process-wide bundle with an empty one, so the identifier set above does not
    // reach tests that run later.
    Bundle::setMain(Bundle());
    EXPECT_EQ(Bundle::main().identifier(), "");
}

TEST(BundleTest, ABundleWithAMissingOrMalformedFileDoesNotLoad) {
    // These two texts are valid. Each case below breaks or omits exactly one file, so the failure
    // can only come from the file it names.
    const std::string info = R"({"identifier": "tv.orvo.app", "shortVersion": "3.0.0", "build": "1"})";
    const std::string hosts = R"({"production": {"api": "api.orvo.example"}})";
    struct Case {
        const char* name;
        // An empty optional means the file is not written at all, which differs from a file with
        // bad content.
        std::optional<std::string> info, hosts, settings;
        const char* namedFile;
    };
    const std::vector<Case> cases{
        {"no Info.json", std::nullopt, hosts, "{}", "Info.json"},
        {"Info.json without identifier", R"({"shortVersion": "3.0.0", "build": "1"})", hosts, "{}",
         "Info.json"},
        {"version not a string", R"({"identifier": "a", "shortVersion": 3, "build": "1"})", hosts, "{}",
         "Info.json"},
        {"Info.json not JSON", "{", hosts, "{}", "Info.json"},
        {"no ServiceHosts.json", info, std::nullopt, "{}", "ServiceHosts.json"},
        {"a host that is not a string", info, R"({"production": {"api": 1}})", "{}", "ServiceHosts.json"},
        {"an environment that is not an object", info, R"({"production": "api.orvo.example"})", "{}",
         "ServiceHosts.json"},
        {"no Settings.json", info, hosts, std::nullopt, "Settings.json"},
        {"settings not an object", info, hosts, "[]", "Settings.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own sandbox, so a file written for an earlier case cannot stand in
        // for one that this case leaves out.
        support::TestSandbox folder;
        if (c.info) {
            writeFile(folder / "Info.json", *c.info);
        }
        if (c.hosts) {
            writeFile(folder / "ServiceHosts.json", *c.hosts);
        }
        if (c.settings) {
            writeFile(folder / "Settings.json", *c.settings);
        }
        std::string error;
        EXPECT_FALSE(Bundle::load(folder.path(), error));
        // Failing is not enough: the message must contain the name of the file at fault.
        EXPECT_NE(error.find(c.namedFile), std::string::npos) << error;
    }
}

} // namespace
