/*
 * Turns the demo service's media answers into transport scripts, following a playlist down to the
 * entries it lists.
 */
#include "support/ScriptedMedia.hpp"

#include "demo_service/MediaRoutes.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace support {

void scriptDemoMedia(ScriptedTransport& transport, const std::string& path) {
    demo_service::RecordedRequest request;
    request.method = "GET";
    request.path = path;
    const auto media = demo_service::mediaAnswer(request);
    if (!media) {
        ADD_FAILURE() << "no made-up media at " << path;
        return;
    }
    transport.get(path, ScriptedAnswer::text(media->body, media->status, media->contentType));
    if (!path.ends_with(".m3u8"))
        return;
    std::istringstream lines(media->body);
    for (std::string line; std::getline(lines, line);) {
        // Only lines starting with "/media/" are followed, so tags and blank lines are skipped; a
        // listed playlist would be expanded in turn.
        if (line.rfind("/media/", 0) == 0)
            scriptDemoMedia(transport, line);
    }
}

} // namespace support
