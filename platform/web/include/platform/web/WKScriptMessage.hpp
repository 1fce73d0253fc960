#pragma once

#include <boost/json/value.hpp>

#include <string>

namespace platform {

// A message a page posted to one of the app's named handlers.
struct WKScriptMessage {
    std::string name;
    boost::json::value body; // a string, number, boolean, array or object, decoded strictly
    std::string frameOrigin; // "https://host[:port]" of the frame that sent it
    bool isMainFrame = true;
};

} // namespace platform
