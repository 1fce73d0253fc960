/*
 * Decides whether a notification payload goes to an extension program or is answered here, and
 * turns the program's output into content or lines. receive and expand both send the payload as
 * JSON text through ExtensionProcess, with the group folder as the argument, and read the answer
 * from the outcome. Payloads that need no program are answered through the main queue, so callers
 * get their completion after the call returns on either path. The callbacks capture copies and not
 * the host, which need not outlive the run.
 */
#include "platform/notifications/NotificationExtensionHost.hpp"

#include "ExtensionProcess.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/services/MarketingService.hpp"
#include "platform/services/UserNotificationCenter.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace platform {
namespace {

// Only the JSON integer 1 counts: true, 1.0 or "1" leave the payload to be shown as received, as
// does an "aps" that is not an object.
bool asksForServiceExtension(const boost::json::object& payload) {
    const auto* aps = payload.if_contains("aps");
    const auto* flag = aps && aps->is_object() ? aps->as_object().if_contains("mutable-content") : nullptr;
    return flag && flag->is_int64() && flag->as_int64() == 1;
}

// The whole output must be one JSON object. Empty output, an object cut off halfway, or further
// text after it gives nothing, and so does a valid array or number.
std::optional<boost::json::object> decodeContent(const std::string& output) {
    boost::system::error_code error;
    auto value = boost::json::parse(output, error);
    if (error || !value.is_object()) {
        return std::nullopt;
    }
    return std::move(value.as_object());
}

// The lines the system shows for an expanded notification no extension draws.
std::vector<std::string> systemLines(const boost::json::object& payload) {
    // An alert given as plain text makes one line. An alert object gives its title, then its body,
    // passing over absent or empty ones: title "Sale" with body "" gives the single line "Sale".
    std::vector<std::string> lines;
    const auto* aps = payload.if_contains("aps");
    const auto* alert = aps && aps->is_object() ? aps->as_object().if_contains("alert") : nullptr;
    if (alert && alert->is_string()) {
        lines.emplace_back(alert->as_string());
    } else if (alert && alert->is_object()) {
        for (const char* key : {"title", "body"}) {
            const auto* text = alert->as_object().if_contains(key);
            if (text && text->is_string() && !text->as_string().empty()) {
                lines.emplace_back(text->as_string());
            }
        }
    }
    return lines;
}

} // namespace

// Both program paths and the claimed categories are defaults that the setters can replace before a
// run.
NotificationExtensionHost::NotificationExtensionHost(std::filesystem::path appGroupFolder)
    : group_(std::move(appGroupFolder)),
      serviceProgram_((notificationExtensionProgramsFolder() / "PushServiceExtension").string()),
      contentProgram_((notificationExtensionProgramsFolder() / "PushContentExtension").string()),
      contentCategories_{MarketingService::richCategory} {}

void NotificationExtensionHost::receive(const boost::json::object& payload,
                                        ServiceCompletion completion) const {
    if (!asksForServiceExtension(payload)) {
        RunLoop::main().async([payload, completion = std::move(completion)] {
            completion(payload, ServiceExtensionOutcome::skipped);
        });
        return;
    }
    std::error_code error;
    // The error_code overload does not throw, so a folder that cannot be created does not stop the
    // extension from being run.
    std::filesystem::create_directories(group_, error);
    ExtensionProcess::run(
        serviceProgram_, {group_.string()}, boost::json::serialize(payload), timeLimit_,
        [payload, completion = std::move(completion)](const ExtensionProcess::Outcome& outcome) {
            // The output alone decides whether there is content; the exit code is only logged. A
            // program that printed a full object before being stopped at the limit gives that
            // object as expired, while half an object gives the received payload, also as expired.
            // Without a timeout the same two outputs give rewritten and failed.
            auto content =
                outcome.started ? decodeContent(outcome.output) : std::optional<boost::json::object>();
            if (!content) {
                if (!outcome.timedOut) {
                    std::fprintf(stderr, "Notification service extension gave no content (exit %d)\n",
                                 outcome.exitStatus);
                }
                completion(payload, outcome.timedOut ? ServiceExtensionOutcome::expired
                                                     : ServiceExtensionOutcome::failed);
                return;
            }
            completion(*content, outcome.timedOut ? ServiceExtensionOutcome::expired
                                                  : ServiceExtensionOutcome::rewritten);
        });
}

void NotificationExtensionHost::expand(const boost::json::object& payload,
                                       ContentCompletion completion) const {
    const auto* category = UserNotificationCenter::current().categoryOf(payload);
    // The category must be both known to the notification centre and in the claimed list;
    // otherwise the lines are worked out now, from the payload, and only delivered later.
    if (!category || std::find(contentCategories_.begin(), contentCategories_.end(), category->identifier) ==
                         contentCategories_.end()) {
        RunLoop::main().async(
            [lines = systemLines(payload), completion = std::move(completion)] { completion(lines); });
        return;
    }
    ExtensionProcess::run(contentProgram_, {group_.string()}, boost::json::serialize(payload), timeLimit_,
                          [completion = std::move(completion)](const ExtensionProcess::Outcome& outcome) {
                              std::vector<std::string> lines;
                              // A program that was killed or did not start has exit status -1, so
                              // its partial output is not shown and the completion gets an empty
                              // list.
                              if (outcome.exitStatus == 0) {
                                  std::string::size_type start = 0;
                                  // Each newline ends a line, so blank lines inside are kept but a
                                  // final newline adds none: "A\n\nB\n" gives "A", "" and "B".
                                  // Text without a final newline still makes a last line.
                                  while (start < outcome.output.size()) {
                                      auto end = outcome.output.find('\n', start);
                                      if (end == std::string::npos) {
                                          end = outcome.output.size();
                                      }
                                      lines.push_back(outcome.output.substr(start, end - start));
                                      start = end + 1;
                                  }
                              }
                              completion(lines);
                          });
}

} // namespace platform
