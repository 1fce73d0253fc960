#pragma once

// The enumeration is a record type now; this name stays for existing includes.
#include "Core/Network/Models/SwipeType.hpp"
