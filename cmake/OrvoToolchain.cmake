# Compiler settings shared by every target.
#
# The CI build (scripts/test) is one clang build: AddressSanitizer and UndefinedBehaviorSanitizer,
# the libraries compiled for fuzzing (-fsanitize=fuzzer-no-link) so the fuzz targets link against
# the same objects as the tests, line tables only for debug info, and lld. g++ builds the same
# tree without the fuzz targets.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# Debug information: "full" (-g), "lines" (line tables only: enough for sanitizer and crash
# stack traces, and much cheaper to compile, link and store), or "none" (the quickest build, for
# a program only run, not debugged).
set(ORVO_DEBUG_INFO full CACHE STRING "Debug information: full, lines or none")
set_property(CACHE ORVO_DEBUG_INFO PROPERTY STRINGS full lines none)
if(ORVO_DEBUG_INFO STREQUAL "none")
  foreach(config DEBUG RELWITHDEBINFO)
    foreach(lang C CXX)
      string(REGEX REPLACE "(^| )-g( |$)" " " CMAKE_${lang}_FLAGS_${config} "${CMAKE_${lang}_FLAGS_${config}}")
    endforeach()
  endforeach()
elseif(ORVO_DEBUG_INFO STREQUAL "lines")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(orvo_line_tables -gline-tables-only)
  else()
    set(orvo_line_tables -g1)
  endif()
  foreach(config DEBUG RELWITHDEBINFO)
    foreach(lang C CXX)
      string(REGEX REPLACE "(^| )-g( |$)" " ${orvo_line_tables} " CMAKE_${lang}_FLAGS_${config}
        "${CMAKE_${lang}_FLAGS_${config}}")
    endforeach()
  endforeach()
elseif(NOT ORVO_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "ORVO_DEBUG_INFO is full, lines or none, not ${ORVO_DEBUG_INFO}")
endif()

# Linker: lld when it is there (much faster on the test programs), else the compiler's default.
set(ORVO_LINKER auto CACHE STRING "Linker: auto (lld if found), lld, mold or default")
if(ORVO_LINKER STREQUAL "auto")
  find_program(ORVO_LLD ld.lld)
  set(orvo_linker "")
  if(ORVO_LLD)
    set(orvo_linker lld)
  endif()
elseif(ORVO_LINKER STREQUAL "default")
  set(orvo_linker "")
else()
  set(orvo_linker ${ORVO_LINKER})
endif()
if(orvo_linker)
  add_link_options(-fuse-ld=${orvo_linker})
endif()

# The modules and the app as shared libraries (on in the CI build): the 50-odd test programs then
# link against them instead of each copying the whole app in, which made links a fifth of the
# build. Each library is still linked once; only our own libraries change, so the layers and the
# objects they hold are the same either way. Off by default: the shipped programs load nothing of
# ours at start.
option(ORVO_SHARED_LIBS "Build the module libraries and the app library as shared libraries" OFF)
if(ORVO_SHARED_LIBS)
  set(ORVO_LIBRARY_TYPE SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
else()
  set(ORVO_LIBRARY_TYPE STATIC)
  # The shipped programs load only the libraries they call: one named on the link line for a
  # module that the program does not use costs its loading at every start.
  add_link_options(LINKER:--as-needed)
  # The programs' list of libraries in the order of the look-ups the dynamic loader makes in it: it
  # looks every symbol of every library up along that list, so a library whose symbols are looked
  # up most belongs near its head. The C runtime first (malloc, strlen: every library's), then
  # OpenSSL's libcrypto, which binds some 3,800 symbols of its own at every start (it is linked
  # with immediate binding and calls its own functions through its symbol table), then the C++
  # runtime and the rest of the runtimes, then the libraries with the next most look-ups of their
  # own or of their users' (ICU's common library, Boost.JSON's, libssl's). Those are
  # named --as-needed, so a program that uses none of them does not load it (GNU ld, which takes
  # --as-needed in command-line order, leaves them where the targets name them). Not with the
  # sanitizers, whose runtime comes first.
  if(NOT ORVO_SANITIZE AND NOT ORVO_FUZZ AND NOT ORVO_TSAN)
    add_link_options("$<$<LINK_LANGUAGE:CXX>:LINKER:--push-state,--no-as-needed,-lc,--pop-state;-lcrypto;LINKER:--push-state,--no-as-needed,-lstdc++,-lm,-lgcc_s,--pop-state;-licuuc;-lboost_json;-lssl>")
  endif()
endif()

add_library(orvo_warnings INTERFACE)
target_compile_options(orvo_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(ORVO_WERROR)
  target_compile_options(orvo_warnings INTERFACE -Werror)
  # g++ 12's flow analysis at -O2 and -O3 reports uninitialised reads and overlapping copies inside
  # the standard library's optional, variant and string members once they are inlined into a
  # copy (false positives of that release): those two stay warnings in optimised
  # g++ 12 builds; every other warning is an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(orvo_warnings INTERFACE
      $<$<NOT:$<CONFIG:Debug>>:-Wno-error=maybe-uninitialized -Wno-error=restrict>)
  endif()
endif()

if(ORVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# clang 14's AddressSanitizer leaves stack-use-after-return detection off unless the run asks for
# it (detect_stack_use_after_return), and our runs do not: every function with locals would still
# carry the code that asks at each call, costing compile and run time for nothing.
if((ORVO_SANITIZE OR ORVO_FUZZ) AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fsanitize-address-use-after-return=never)
endif()

# ThreadSanitizer (scripts/tsan): a build of its own, since its runtime cannot share a program with
# AddressSanitizer's or libFuzzer's.
if(ORVO_TSAN)
  if(ORVO_SANITIZE OR ORVO_FUZZ)
    message(FATAL_ERROR "ORVO_TSAN goes alone: turn ORVO_SANITIZE and ORVO_FUZZ off")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Libraries linked by fuzz targets: compiled with coverage for libFuzzer when fuzzing is on. Test
# programs link the same objects (the sanitizer runtime answers the coverage hooks).
# The app library is left out unless ORVO_FUZZ_APP is on: its hooks were a quarter of its
# relocations, which every simulator start paid to load, and the three fuzz targets that read app
# code still run against it, guided by the coverage of the modules and of their own code (enough
# for CI's short runs; turn it on for a long run of those targets).
add_library(orvo_fuzzable INTERFACE)
option(ORVO_FUZZ_APP "Compile the app library for libFuzzer as well (long runs of the app's fuzz targets)" OFF)
if(ORVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORVO_FUZZ needs clang (CC=clang-14 CXX=clang++-14)")
  endif()
  if(NOT ORVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
  target_compile_options(orvo_fuzzable INTERFACE -fsanitize=fuzzer-no-link)
endif()

# With ORVO_TIME_LOG set (scripts/ci-times), every compile and link appends its CPU time there.
set(ORVO_TIME_LOG "" CACHE FILEPATH "File that gets the CPU time of every compile and link")
if(ORVO_TIME_LOG)
  set(orvo_timer ${CMAKE_SOURCE_DIR}/cmake/timed-tool ${ORVO_TIME_LOG})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${orvo_timer} ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${orvo_timer} ${CCACHE_PROGRAM})
  set(CMAKE_CXX_LINKER_LAUNCHER ${orvo_timer})
endif()

# Sources whose loops run over every pixel or every view of a screen (the walks paint, check and
# outline each screen they reach): optimised in the unoptimised CI build too, with the same
# sanitizers, since unoptimised they were a tenth of a walk's time each. Each compiles on its own (an optimised unit cannot use the
# precompiled header or share a batch with unoptimised sources).
function(orvo_optimise_screen_loops)
  set_source_files_properties(${ARGN} PROPERTIES
    COMPILE_OPTIONS $<$<CONFIG:Debug>:-O2> SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
