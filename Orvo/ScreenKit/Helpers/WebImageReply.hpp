#pragma once

#include "platform/uikit/UIImage.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class WKWebView;
}

namespace orvo {

// A picked photo as the web pages' "imageData" call: the photo as JPEG at quality 0.1, decoded
// again and sent as the Base64 text of its PNG, in 64-character lines joined by CR LF, inside a
// template literal ("imageData(`…`)"). Nothing when the JPEG cannot be made or decoded again; an
// empty argument when the PNG cannot be made. Base64 holds no backtick, backslash or "${", so the
// text cannot leave the literal.
std::optional<std::string> imageDataScript(const platform::UIImage& image);

// Evaluates imageDataScript(image) in `webView` when the page it shows is on one of
// `allowedOrigins`; logs the script by its size and an evaluation error. False when nothing was
// sent.
bool sendImageData(platform::WKWebView* webView, const platform::UIImage& image,
                   const std::vector<std::string>& allowedOrigins);

} // namespace orvo
