/*
 * Finds a picture's width and height without loading or caching it. A decoded picture in memory
 * answers at once from its bitmap; otherwise the start of the file is requested and
 * readImageHeader() reads the size from it. Probes stay outside pending_, so two for one address
 * make two requests, and there is no token to cancel one with. The disk cache and the remembered
 * refusals are not consulted.
 */
#include "ImageAddress.hpp"
#include "kits/imagecache/ImageDownloader.hpp"

#include "platform/foundation/RunLoop.hpp"

namespace kits::imagecache {

// Asks for the first bytes only; a server that ignores the range sends the whole file, which is
// read the same way as long as it stays within the size a picture may have (the transfer stops
// there).
void ImageDownloader::probeSize(const std::string& address, ImageSizeCompletion completion) {
    auto fail = [](ImageLoadErrorKind kind, std::string text) {
        return ImageSizeResult{std::nullopt, ImageLoadError{kind, std::move(text)}};
    };
    if (!formsImageAddress(address)) {
        platform::RunLoop::main().async([completion = std::move(completion),
                                         result = fail(ImageLoadErrorKind::invalidURL, "unsupported URL")] {
            if (completion)
                completion(result);
        });
        return;
    }
    if (platform::UIImagePtr image = memory_.image(address); image && image->bitmap()) {
        ImageSizeResult known{ImageHeader{ImageFormat::png, image->bitmap()->width, image->bitmap()->height},
                              {}};
        // Even a known answer is handed over on a later turn, so the completion does not run
        // inside probeSize() here.
        platform::RunLoop::main().async([completion = std::move(completion), known] {
            if (completion)
                completion(known);
        });
        return;
    }
    // Both ends of a byte range are inclusive, hence the minus one: probeBytes of 1024 asks for
    // bytes=0-1023.
    const std::string range = "bytes=0-" + std::to_string(limits_.probeBytes - 1);
    http::Target target{address, "", http::Method::GET, http::PlainTask{}, http::Headers{{"Range", range}}};
    const std::uint64_t maxBytes = limits_.maxImageBytes;
    requestWithLimit(provider_, target, {maxBytes, http::BodyLimit::Overflow::refuse},
                     [completion = std::move(completion), fail](const http::Result& result,
                                                                const http::BodyReceipt& receipt) {
                         ImageSizeResult answer;
                         if (receipt.refused) {
                             answer = fail(ImageLoadErrorKind::tooLarge, "The image is too large.");
                         } else if (const http::Error* error = result.error()) {
                             // From here on the order matters: response() is read only once
                             // error() has given nothing.
                             answer = fail(ImageLoadErrorKind::network, error->localizedDescription);
                         } else if (const http::Response& response = *result.response();
                                    response.statusCode != 200 && response.statusCode != 206) {
                             // 206 answers a range that was honoured, 200 a whole file; other
                             // statuses fail, other 2xx codes included.
                             answer = fail(ImageLoadErrorKind::badStatus,
                                           "HTTP status " + std::to_string(response.statusCode));
                         } else if (auto header = readImageHeader(response.body)) {
                             answer.header = header;
                         } else {
                             // Also reached when the size lies beyond the bytes received, as in a
                             // JPEG with long segments before its frame header.
                             answer = fail(ImageLoadErrorKind::notAnImage, "The data is not an image.");
                         }
                         if (completion)
                             completion(answer);
                     });
}

} // namespace kits::imagecache
