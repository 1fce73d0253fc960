// Planted for the layer check's own test: a kit reaching sideways, into the app, and into Boost
// past Boost.JSON.
#pragma once
#include "kits/http/Provider.hpp"
#include "Core/Network/NetworkManager.hpp"
#include <boost/beast/core/detail/base64.hpp>
#include <boost/json/value.hpp>
