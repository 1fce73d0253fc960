// Script messages as a page posts them (name, sending frame's origin, JSON body) through the web
// view's content controller: nothing crashes, a handler gets only messages from the main frame of
// the allowed origin with a strictly decoded body within the size limit, and a dropped message's log
// line never carries its body.
//
// Input: a flags byte (bit 0: sent from the main frame; bit 1: the allowed origin is a set list
// rather than the first loaded address), then lines: allowed origin, frame origin, handler name,
// and the body (the rest).
#include "platform/web/WKUserContentController.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Recorder : platform::WKScriptMessageHandler {
    std::optional<platform::WKScriptMessage> received;
    void didReceiveScriptMessage(platform::WKUserContentController&,
                                 const platform::WKScriptMessage& message) override {
        received = message;
    }
};

std::string_view nextLine(std::string_view& rest) {
    auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool mainFrame = (data[0] & 1) != 0;
    const bool allowList = (data[0] & 2) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string allowed(nextLine(rest));
    const std::string frame(nextLine(rest));
    const std::string name(nextLine(rest));
    const std::string_view body = rest;

    const std::string allowedOrigin = platform::webOrigin(allowed);
    const std::string frameOrigin = platform::webOrigin(frame);
    for (const auto& origin : {allowedOrigin, frameOrigin}) {
        check(origin.empty() || origin.find("://") != std::string::npos);
    }

    Recorder recorder;
    platform::WKUserContentController controller;
    controller.addScriptMessageHandler(&recorder, "bridge");
    if (allowList) {
        controller.setAllowedOrigins({allowed});
    } else {
        controller.setDefaultOrigin(allowedOrigin);
    }
    auto dropped = controller.postMessage(name, body, frame, mainFrame);

    check(dropped.has_value() != recorder.received.has_value());
    if (recorder.received) {
        const auto& message = *recorder.received;
        check(name == "bridge" && mainFrame && message.isMainFrame);
        check(!frameOrigin.empty() && message.frameOrigin == frameOrigin && frameOrigin == allowedOrigin);
        check(body.size() <= platform::WKUserContentController::kMaxMessageBytes);
        // The body decoded is the body sent: it serialises to text that decodes to the same value.
        boost::system::error_code error;
        auto again = boost::json::parse(boost::json::serialize(message.body), error);
        check(!error && again == message.body);
        return 0;
    }
    // A dropped message is logged without its body: dropped for its name or origin, the line is the
    // one another body gets; dropped for its body, the line names only the body's size or fault.
    const std::string prefix = "script message \"" + name + "\" dropped: body ";
    if (!dropped->starts_with(prefix)) {
        Recorder other;
        platform::WKUserContentController again;
        again.addScriptMessageHandler(&other, "bridge");
        if (allowList) {
            again.setAllowedOrigins({allowed});
        } else {
            again.setDefaultOrigin(allowedOrigin);
        }
        check(again.postMessage(name, "\"another body\"", frame, mainFrame) == dropped);
        return 0;
    }
    const std::string reason = dropped->substr(prefix.size());
    if (body.size() > platform::WKUserContentController::kMaxMessageBytes) {
        check(reason == "of " + std::to_string(body.size()) + " bytes is too large");
    } else {
        boost::system::error_code error;
        boost::json::parse(body, error);
        check(error && reason == "is not JSON (" + error.message() + ")");
    }
    return 0;
}
