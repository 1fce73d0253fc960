#pragma once

// ORVO_THREAD_SANITIZER is 1 in a build with the thread sanitizer (scripts/tsan; clang and g++ say
// so each their own way), for the few places that must behave otherwise under it.
#if defined(__SANITIZE_THREAD__)
#define ORVO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ORVO_THREAD_SANITIZER 1
#endif
#endif
#ifndef ORVO_THREAD_SANITIZER
#define ORVO_THREAD_SANITIZER 0
#endif
