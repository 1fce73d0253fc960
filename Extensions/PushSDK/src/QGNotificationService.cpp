/*
 * Rewrites a request's alert from its "qg" object and hands the result to the content handler. The
 * request and the handler are stored first, so the time-limit method can deliver the request as
 * received while the handler is still unused. Whichever method delivers takes the handler away,
 * and the other then finds none.
 */
#include "push_sdk/QGNotificationService.hpp"

#include <boost/json/serialize.hpp>

#include <fstream>

namespace push_sdk {

void QGNotificationService::didReceiveNotificationRequest(const boost::json::object& request,
                                                          ContentHandler contentHandler) {
    received_ = request;
    handler_ = std::move(contentHandler);
    boost::json::object content = request;
    const auto* qg = request.if_contains("qg");
    if (qg && qg->is_object()) {
        const auto& sdk = qg->as_object();
        // Starting from the old alert keeps its other keys: title "A" and body "B" with a "qg"
        // title "C" give "C" and "B".
        boost::json::object alert;
        if (const auto* aps = content.if_contains("aps"); aps && aps->is_object()) {
            if (const auto* old = aps->as_object().if_contains("alert"); old && old->is_object()) {
                alert = old->as_object();
            }
        }
        for (const char* key : {"title", "body"}) {
            if (const auto* text = sdk.if_contains(key); text && text->is_string()) {
                alert[key] = *text;
            }
        }
        if (!content.contains("aps") || !content["aps"].is_object()) {
            content["aps"] = boost::json::object{};
        }
        content["aps"].as_object()["alert"] = std::move(alert);
        if (const auto* id = sdk.if_contains("id"); id && id->is_string()) {
            std::error_code error;
            std::filesystem::create_directories(group_ / "QGPush", error);
            std::ofstream log(group_ / "QGPush" / "delivered.jsonl", std::ios::app);
            // Serializing quotes and escapes the id, so a line break inside it cannot split the
            // record.
            log << boost::json::serialize(*id) << '\n';
        }
    }
    auto handler = std::move(handler_);
    handler_ = nullptr;
    if (handler) {
        handler(content);
    }
}

void QGNotificationService::serviceExtensionTimeWillExpire() {
    auto handler = std::move(handler_);
    handler_ = nullptr;
    if (handler) {
        handler(received_);
    }
}

} // namespace push_sdk
