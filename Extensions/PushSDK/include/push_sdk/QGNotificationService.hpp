#pragma once

#include <boost/json/object.hpp>

#include <filesystem>
#include <functional>

namespace push_sdk {

// The push SDK's notification-service base class. For a payload it sent (one with a "qg" object)
// it fills the shown alert from "qg"'s "title" and "body" texts and notes the delivery in the App
// Group folder (QGPush/delivered.jsonl, one "qg.id" per line), which the app's SDK reads.
// Other payloads pass unchanged.
class QGNotificationService {
public:
    using ContentHandler = std::function<void(const boost::json::object& content)>;

    explicit QGNotificationService(std::filesystem::path appGroupFolder)
        : group_(std::move(appGroupFolder)) {}
    virtual ~QGNotificationService() = default;

    virtual void didReceiveNotificationRequest(const boost::json::object& request,
                                               ContentHandler contentHandler);
    // The time limit is near: the best content so far (the payload as received) is delivered.
    virtual void serviceExtensionTimeWillExpire();

private:
    std::filesystem::path group_;
    boost::json::object received_;
    ContentHandler handler_;
};

} // namespace push_sdk
