// Planted for the check of what the compiler read: a helper that reaches the application object.
#pragma once
#include "App/AppDelegate.hpp"
