// Planted for the layer check's own test: a kit reaching sideways, and into the app.
#pragma once
#include "kits/http/Provider.hpp"
#include "Core/Network/NetworkManager.hpp"
