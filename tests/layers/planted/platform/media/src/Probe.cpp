// Planted for the layer check's own test: allowed includes (the player links the XML parser, and
// Boost.JSON through the kits).
#include "platform/media/AVPlayer.hpp"
#include <boost/json/value.hpp>
#include <pugixml.hpp>
