#pragma once

#include <boost/json/object.hpp>

#include <string>
#include <vector>

namespace push_sdk {

// The push SDK's notification-content base class: the expanded view of a notification, as the
// lines of text it shows (title, body, and the picture's address when the payload has one).
class QGNotificationContentViewController {
public:
    virtual ~QGNotificationContentViewController() = default;

    virtual void viewDidLoad() {}
    virtual void didReceiveNotification(const boost::json::object& payload);
    const std::vector<std::string>& shownLines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

} // namespace push_sdk
