#pragma once

#include <boost/json/object.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// How a payload came through the service extension.
enum class ServiceExtensionOutcome {
    rewritten, // the extension answered in time with content to show
    expired,   // the time limit passed: the extension's best attempt, or the payload as received
    failed,    // the extension could not run or answered nothing usable: the payload as received
    skipped,   // the payload does not ask for the extension ("mutable-content": 1 in "aps")
};

// Runs the app's notification extensions as the system does: separate programs, given the
// payload, sharing the App Group folder with the app. The service extension may rewrite a payload
// within its time limit; the content extension draws an expanded notification (as lines of text).
class NotificationExtensionHost {
public:
    using ServiceCompletion =
        std::function<void(const boost::json::object& content, ServiceExtensionOutcome outcome)>;
    using ContentCompletion = std::function<void(const std::vector<std::string>& lines)>;

    static constexpr double kServiceTimeLimitSeconds = 30;

    // The extension programs built beside the app, and the App Group folder they share with it.
    explicit NotificationExtensionHost(std::filesystem::path appGroupFolder);

    void setServiceExtensionProgram(std::string program) { serviceProgram_ = std::move(program); }
    void setContentExtensionProgram(std::string program) { contentProgram_ = std::move(program); }
    void setServiceTimeLimit(double seconds) { timeLimit_ = seconds; }
    // The categories the content extension claims (its property list's part): the push SDK's.
    void setContentExtensionCategories(std::vector<std::string> categories) {
        contentCategories_ = std::move(categories);
    }
    const std::filesystem::path& appGroupFolder() const { return group_; }

    // The content to show for a remote notification; the completion runs on the main queue.
    void receive(const boost::json::object& payload, ServiceCompletion completion) const;
    // The expanded view of a notification: the content extension draws a payload of a category it
    // claims and the app registered ("aps"'s "category"); no lines when it fails. Any other payload
    // gets the system's view: its alert's title and body.
    void expand(const boost::json::object& payload, ContentCompletion completion) const;

private:
    std::filesystem::path group_;
    std::string serviceProgram_;
    std::string contentProgram_;
    double timeLimit_ = kServiceTimeLimitSeconds;
    std::vector<std::string> contentCategories_;
};

// The folder the extension programs are built in.
std::filesystem::path notificationExtensionProgramsFolder();

} // namespace platform
