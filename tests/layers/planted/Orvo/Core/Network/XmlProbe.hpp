// Planted for the layer check's own test: the app reaching the XML parser only the player links.
#pragma once
#include <pugixml.hpp>
