#pragma once

#include "support/AppServiceFixture.hpp"

#include "Analytics/Measurement/MeasurementEvent.hpp"
#include "Analytics/Measurement/ZenkaDigitalAnalytics.hpp"
#include "demo_service/RecordedRequest.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analytics_test {

// The measurement SDK against the demo service's collector, on a fresh installation (development
// flavour, so uploads go to the staging collector) and the virtual clock. No SDK instance exists
// before a test starts one; its debug lines are collected in `lines`.
class MeasurementTest : public support::AppServiceFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Back to a new installation within a test: no SDK instance, no storage entries, no lines.
    void freshInstallation();

    static orvo::ZenkaDigitalAnalytics& sdk();
    // Starts the SDK with the bundle's client key and collector host.
    orvo::ZenkaDigitalAnalytics& start();
    // Loads the short video "901" (eight records: "?geoip" to "name").
    void loadVideo(const std::string& id = "901");
    // Queues `count` "pause" records.
    void pause(int count);

    // The collector's path for the bundle's client key.
    static std::string collectorPath();
    // Every upload is answered with `status`.
    void answerUploads(int status);
    // Uploads are answered with the statuses in turn, then with 204.
    void answerUploads(std::vector<int> statuses);
    // The uploads the collector received, oldest first.
    std::vector<demo_service::RecordedRequest> uploads() const;
    // Whether no upload is in flight (what a test waits for with support::drainAfter).
    static bool uploadEnded();

    // A storage entry's file in the Documents folder, or none.
    std::optional<std::string> entry(std::string_view name) const;
    void writeEntry(std::string_view name, const std::string& text) const;
    static std::vector<orvo::MeasurementEvent> events(const std::string& text);
    // The queued records, as a process started now would read them.
    std::vector<orvo::MeasurementEvent> queued() const;
    std::string queueText() const;
    std::vector<orvo::MeasurementEvent> pending() const;
    static std::vector<std::string> labels(const std::vector<orvo::MeasurementEvent>& events);
    // The collected debug lines that equal `line`.
    std::size_t linesEqual(const std::string& line) const;

    std::vector<std::string> lines;
};

} // namespace analytics_test
