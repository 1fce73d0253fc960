// Planted for the layer check's own test: an allowed include (the store stands on foundation).
#include "platform/foundation/Sandbox.hpp"
#include <sqlite3.h>
