// Planted for the check of what the compiler read: a screen reading libraries no module hands on
// (libcurl's own compression and HTTP/2 libraries) and the application object in angle brackets.
#include <App/AppDelegate.hpp>
#include <brotli/decode.h>
#include <nghttp2/nghttp2.h>
#include <zlib.h>
#include <zstd.h>
