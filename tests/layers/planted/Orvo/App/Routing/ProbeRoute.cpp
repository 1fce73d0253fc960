// Planted for the check of what the compiler read: allowed reads (the shell reaches the
// application object; the app reads Boost.JSON, which the kits' public headers hand on, and the
// C++ library).
#include "App/AppDelegate.hpp"
#include <boost/json/value.hpp>
#include <vector>
