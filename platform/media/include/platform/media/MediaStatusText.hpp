#pragma once

#include <string>

namespace platform {

class AVPlayer;
class CALayer;
class IMAAdsManager;

// One line on a player: its item's address, status (and error), time, duration, rate and
// whether it plays:
//   player https://…/master.m3u8 readyToPlay 12.0/30.0 s rate 1 playing
std::string describePlayer(const AVPlayer& player);
// One line on an ads manager's running break, or nothing when no ad runs:
//   ad break: ad 1 of 2 "Title" 3.0/8.0 s playing
std::string describeAdBreak(const IMAAdsManager& manager);
// The players (AVPlayerLayer) and ad breaks (IMAAdLayer) in a visible layer tree, a line each,
// in tree order.
std::string describeMediaLayers(const CALayer& root);

} // namespace platform
