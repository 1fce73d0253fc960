/*
 * Drives the measurement SDK through its static calls and shows what came of them from three
 * sides: the debug lines handed to a callback, the requests the demo service recorded, and the
 * entries in the sandbox's Documents folder. A test scripts the collector with answerUploads,
 * starts the SDK, makes calls, waits until uploadEnded holds, and then reads the results. Uploads
 * run asynchronously, so results read before that wait may be incomplete.
 */
#include "MeasurementTestFixture.hpp"

#include "Analytics/Measurement/MeasurementConfiguration.hpp"
#include "Analytics/Measurement/MeasurementQueueFile.hpp"
#include "kits/json/Decode.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/Sandbox.hpp"

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace analytics_test {

void MeasurementTest::SetUp() {
    AppServiceFixture::SetUp();
    orvo::ZenkaDigitalAnalytics::setDebugOutput([this](const std::string& line) { lines.push_back(line); });
}

void MeasurementTest::TearDown() {
    // The callback set in SetUp captures this fixture and appends to its lines, so it is replaced
    // before the fixture goes away; a later debug line would otherwise write into a destroyed
    // vector.
    orvo::ZenkaDigitalAnalytics::setDebugOutput({});
    AppServiceFixture::TearDown();
}

void MeasurementTest::freshInstallation() {
    // The instance goes first, so no SDK object is left over the storage being deleted. The lines
    // go last, which also discards any written during the steps above.
    orvo::ZenkaDigitalAnalytics::resetInstance();
    std::filesystem::remove_all(platform::Sandbox::documents());
    platform::Keychain::resetStandard();
    std::filesystem::remove_all(platform::Sandbox::keychain());
    lines.clear();
}

orvo::ZenkaDigitalAnalytics& MeasurementTest::sdk() {
    // Dereferenced unchecked: instance() is null until start() or a video load has created the SDK
    // object.
    return *orvo::ZenkaDigitalAnalytics::instance();
}

orvo::ZenkaDigitalAnalytics& MeasurementTest::start() {
    return *orvo::ZenkaDigitalAnalytics::initSdk_(orvo::measurementClientKey(),
                                                  orvo::measurementProductDomain());
}

void MeasurementTest::loadVideo(const std::string& id) {
    orvo::ZenkaDigitalAnalytics::videoLoadWithCategory("ZAP", id, "My dance");
}

void MeasurementTest::pause(int count) {
    for (int i = 0; i < count; ++i) {
        orvo::ZenkaDigitalAnalytics::videoPause();
    }
}

std::string MeasurementTest::collectorPath() {
    return "/api/" + orvo::measurementClientKey();
}

void MeasurementTest::answerUploads(int status) {
    demo().addRoute("POST", collectorPath(), demo_service::Response::text("", status));
}

void MeasurementTest::answerUploads(std::vector<int> statuses) {
    // The handler outlives this call, so it shares ownership of the list and the lock. With {500,
    // 429} the answers are 500, 429, then 204 for every later request.
    auto remaining = std::make_shared<std::vector<int>>(std::move(statuses));
    auto mutex = std::make_shared<std::mutex>();
    demo().addRoute("POST", collectorPath(), [remaining, mutex](const demo_service::RecordedRequest&) {
        std::lock_guard lock(*mutex);
        int status = 204;
        if (!remaining->empty()) {
            status = remaining->front();
            remaining->erase(remaining->begin());
        }
        return demo_service::Response::text("", status);
    });
}

std::vector<demo_service::RecordedRequest> MeasurementTest::uploads() const {
    auto requests = support::sharedDemoService()->requests();
    std::erase_if(requests, [](const auto& request) { return request.path != collectorPath(); });
    return requests;
}

bool MeasurementTest::uploadEnded() {
    return !sdk().isFlushingData();
}

std::optional<std::string> MeasurementTest::entry(std::string_view name) const {
    std::ifstream file(platform::Sandbox::documents() / name, std::ios::binary);
    if (!file) {
        // A missing entry gives nullopt while an existing empty one gives "", and tests rely on
        // the difference.
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void MeasurementTest::writeEntry(std::string_view name, const std::string& text) const {
    std::ofstream(platform::Sandbox::documents() / name, std::ios::binary) << text;
}

std::vector<orvo::MeasurementEvent> MeasurementTest::events(const std::string& text) {
    // Empty text is not valid JSON, so it counts as no events before the decoder sees it. Text
    // that fails to decode marks the test as failed but still yields an empty list, letting the
    // caller go on.
    if (text.empty()) {
        return {};
    }
    auto decoded = kits::json::decode<std::vector<orvo::MeasurementEvent>>(text);
    EXPECT_TRUE(decoded) << "not a list of events: " << text;
    return decoded ? decoded.value() : std::vector<orvo::MeasurementEvent>{};
}

std::vector<orvo::MeasurementEvent> MeasurementTest::queued() const {
    return events(queueText());
}

std::string MeasurementTest::queueText() const {
    // Read as a new process would: the queue entry and the journal beside it.
    orvo::MeasurementQueueFile queue(
        orvo::DocumentsTextStore(platform::Sandbox::documents()), std::string(orvo::Core::sFnameStore),
        std::string(orvo::Core::sFnameLastTsEvent), orvo::Core::nMaxQueuedRecords);
    return queue.text();
}

std::vector<orvo::MeasurementEvent> MeasurementTest::pending() const {
    // An absent flush entry and an empty one both read as no pending batch.
    return events(entry(orvo::Core::sFnameFlush).value_or(""));
}

std::vector<std::string> MeasurementTest::labels(const std::vector<orvo::MeasurementEvent>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) {
        names.push_back(event.label);
    }
    return names;
}

std::size_t MeasurementTest::linesEqual(const std::string& line) const {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

} // namespace analytics_test
