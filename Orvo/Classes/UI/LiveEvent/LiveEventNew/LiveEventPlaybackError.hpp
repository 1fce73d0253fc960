#pragma once

namespace orvo {

// Why the live-event screen's player shows no stream: a stream that cannot play ("Video Error"), an
// event gone from the live list ("Not Available"), no connection, or a region the service refuses
// (its alert).
enum class LiveEventPlaybackError { video, notAvailable, noConnection, refused };

} // namespace orvo
