#pragma once

#include "support/ScriptedTransport.hpp"

#include <string>

namespace support {

// Scripts the demo service's made-up media at `path` ("/media/vod/3/6/1000/index.m3u8", a segment,
// a file) with the demo service's own answer and, for a playlist, each segment it lists. A live
// playlist is its window as it stands when scripted: every reload gets that window again.
void scriptDemoMedia(ScriptedTransport& transport, const std::string& path);

} // namespace support
