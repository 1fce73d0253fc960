// Planted for the layer check's own test: the app reaching libcurl and gumbo directly.
#pragma once
#include "kits/http/Provider.hpp"
#include <curl/curl.h>
#include <gumbo.h>
