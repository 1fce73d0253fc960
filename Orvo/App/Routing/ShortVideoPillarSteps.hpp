#pragma once

namespace orvo {

// The ways back from the short-video feed to its pillar, on the running container (nothing
// without one).

// The short-video pillar with its pill selected and its tab bar shown (the feed closed after a
// push notification opened it).
void showShortVideoPillar();

// The short-video pillar with the pill bar hidden (the vote page asked for more votes).
void enterShortVideoPillarForVotes();

} // namespace orvo
