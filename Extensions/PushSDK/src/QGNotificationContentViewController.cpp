/*
 * Turns a payload into the lines of the expanded view: title and body from the "alert" object in
 * "aps", then the image from "qg".
 */
#include "push_sdk/QGNotificationContentViewController.hpp"

namespace push_sdk {
namespace {

// A missing key and a value that is not a string both give an empty text, which the caller skips.
std::string text(const boost::json::object& object, const char* key) {
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

} // namespace

void QGNotificationContentViewController::didReceiveNotification(const boost::json::object& payload) {
    // A repeated call replaces the earlier notification's lines instead of adding to them.
    lines_.clear();
    boost::json::object alert;
    if (const auto* aps = payload.if_contains("aps"); aps && aps->is_object()) {
        if (const auto* value = aps->as_object().if_contains("alert"); value && value->is_object()) {
            alert = value->as_object();
        }
    }
    for (const char* key : {"title", "body"}) {
        if (auto line = text(alert, key); !line.empty()) {
            lines_.push_back(line);
        }
    }
    if (const auto* qg = payload.if_contains("qg"); qg && qg->is_object()) {
        if (auto image = text(qg->as_object(), "image"); !image.empty()) {
            lines_.push_back("[image " + image + "]");
        }
    }
}

} // namespace push_sdk
