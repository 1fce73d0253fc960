#include "ScreenKit/Helpers/WebImageReply.hpp"

#include "platform/device/ImageRepresentation.hpp"
#include "platform/device/PNGFromJPEG.hpp"
#include "platform/foundation/Base64.hpp"
#include "platform/web/WKUserContentController.hpp"
#include "platform/web/WKWebView.hpp"

#include <algorithm>
#include <cstdio>

namespace orvo {

namespace {

constexpr std::size_t kBase64LineLength = 64;

} // namespace

std::optional<std::string> imageDataScript(const platform::UIImage& image) {
    const auto jpeg = platform::jpegData(image, 0.1);
    if (!jpeg) {
        return std::nullopt;
    }
    // The JPEG's pixels go to the PNG encoder as they are decoded: the page gets what the JPEG shows.
    const auto reply = platform::ImageCodec::pngFromJPEG(*jpeg);
    if (!reply.decoded) {
        return std::nullopt;
    }
    // The call is written once into a text of its final size.
    constexpr std::string_view opening = "imageData(`";
    constexpr std::string_view closing = "`)";
    const std::string_view png = reply.png ? std::string_view(*reply.png) : std::string_view();
    std::string script;
    script.reserve(opening.size() + platform::base64Length(png.size(), kBase64LineLength) + closing.size());
    script += opening;
    platform::appendBase64(script, png, kBase64LineLength);
    script += closing;
    return script;
}

bool sendImageData(platform::WKWebView* webView, const platform::UIImage& image,
                   const std::vector<std::string>& allowedOrigins) {
    if (!webView) {
        return false;
    }
    const std::string origin = platform::webOrigin(webView->url());
    if (origin.empty() ||
        std::find(allowedOrigins.begin(), allowedOrigins.end(), origin) == allowedOrigins.end()) {
        std::printf("imageData not sent: the page is not on an allowed origin\n");
        return false;
    }
    const auto script = imageDataScript(image);
    if (!script) {
        return false;
    }
    // The photo is logged by its size only.
    std::printf("sendData == imageData(<%zu characters>)\n", script->size() - 13);
    webView->evaluateJavaScript(*script, [](const auto&, const std::optional<std::string>& error) {
        std::printf("imagedata == \n");
        if (error) {
            std::printf("error send javascript\n");
        }
    });
    return true;
}

} // namespace orvo
