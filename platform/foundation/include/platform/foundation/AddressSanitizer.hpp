#pragma once

// ORVO_ADDRESS_SANITIZER is 1 in a build with the address sanitizer (clang and g++ say so each their
// own way), for the few places that must behave otherwise under it.
#if defined(__SANITIZE_ADDRESS__)
#define ORVO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVO_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ORVO_ADDRESS_SANITIZER
#define ORVO_ADDRESS_SANITIZER 0
#endif
