// Planted for the check of what the compiler read: Core reaching the application object through
// a helper of Extension/.
#include "Core/Network/ProbeSession.hpp"
#include "Extension/ProbeBridge.hpp"
