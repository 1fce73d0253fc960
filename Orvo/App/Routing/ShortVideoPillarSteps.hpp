#pragma once

namespace orvo {

class PillarViewController;

// The ways back from the short-video feed to its pillar.

// The short-video pillar with its pill selected and its tab bar shown (the feed closed after a
// push notification opened it).
void showShortVideoPillar(PillarViewController& pillar);

// The short-video pillar with the pill bar hidden (the vote page asked for more votes).
void enterShortVideoPillarForVotes(PillarViewController& pillar);

} // namespace orvo
