// Planted for the check of what the compiler read: the application object, which only the shell
// may read.
#pragma once
struct AppDelegate {};
