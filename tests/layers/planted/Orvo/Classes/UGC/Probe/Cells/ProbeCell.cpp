// Planted for the check of what the compiler read: a screen's cell reaching the application
// object by a relative path.
#include "../../../../App/AppDelegate.hpp"
