# cairo built for the shipped programs' graphics module: Debian's own cairo source (scripts/setup
# fetches the source package once with apt, which checks its signature and applies Debian's
# patches), configured with only what the module and pango's cairo renderer use: image surfaces,
# PNG output, FreeType and fontconfig fonts. Debian's libcairo also links Xlib, XRender and xcb,
# which load ten libraries the headless module never calls every time it is opened. The result is
# a private libcairo.so.2 that the module finds through its RUNPATH; pangocairo's own need for
# libcairo.so.2 is met by the one the module loaded first (the loader matches it by its soname).
# The same release as Debian's library and the same pixman, so pictures come out the same; the
# headers stay Debian's (pango's include them). Not in the shared-library build (the CI build).
include(ExternalProject)

orvo_source_package(cairo cairo-1.16.0 MARKERS configure src/cairo.h)
find_program(ORVO_MAKE make REQUIRED)

set(orvo_cairo_prefix ${CMAKE_BINARY_DIR}/cairo)
set(orvo_cairo_library ${orvo_cairo_prefix}/lib/libcairo.so.2)
set(orvo_cairo_cc ${CMAKE_C_COMPILER})
if(CCACHE_PROGRAM)
  set(orvo_cairo_cc "${CCACHE_PROGRAM} ${CMAKE_C_COMPILER}")
endif()
include(ProcessorCount)
ProcessorCount(orvo_cairo_jobs)
if(orvo_cairo_jobs EQUAL 0)
  set(orvo_cairo_jobs 2)
endif()

# Every backend and tool that is not image, PNG, FreeType or fontconfig is off (cairo 1.16's own
# options; the PDF, PostScript, SVG and script surfaces are on by default). Debian's hardening
# flags, immediate binding included: the library's imports are bound on the thread that opens the
# module (no slower than lazy binding there) rather than at their first calls, which paint on the
# main thread.
set(orvo_cairo_features
    --enable-png --enable-ft --enable-fc --enable-pthread
    --disable-xlib --disable-xlib-xrender --disable-xcb --disable-xlib-xcb --disable-xcb-shm
    --disable-gl --disable-glesv2 --disable-glesv3 --disable-egl --disable-glx --disable-wgl
    --disable-cogl --disable-directfb --disable-vg --disable-drm --disable-gallium --disable-qt
    --disable-quartz --disable-quartz-font --disable-quartz-image --disable-win32
    --disable-win32-font --disable-os2 --disable-beos --disable-script --disable-ps --disable-pdf
    --disable-svg --disable-tee --disable-xml --disable-gobject --disable-trace
    --disable-interpreter --disable-symbol-lookup --disable-valgrind --disable-gtk-doc)

# Debian's patches change configure.ac and Makefile.am (the performance tools, maintainer mode,
# the exported symbols), so make would regenerate the build system with automake 1.15; Debian's
# own build runs autoreconf. Nothing we build depends on those changes (the library exports only
# the cairo_ functions either way: the rest is hidden), so the released build system is kept and
# make is told not to regenerate it. Only the library is built (not the tests or the tools).
ExternalProject_Add(
  orvo_cairo_build
  SOURCE_DIR ${ORVO_CAIRO_SOURCE}
  PREFIX ${orvo_cairo_prefix}
  BINARY_DIR ${orvo_cairo_prefix}/build
  CONFIGURE_COMMAND
    <SOURCE_DIR>/configure --prefix=${orvo_cairo_prefix} --quiet --disable-dependency-tracking
    --enable-silent-rules --enable-shared --disable-static ${orvo_cairo_features}
    "CC=${orvo_cairo_cc}" "CFLAGS=-O2 -fstack-protector-strong -fcf-protection"
    "CPPFLAGS=-D_FORTIFY_SOURCE=2" "LDFLAGS=-Wl,-z,relro -Wl,-z,now -Wl,-O1 -Wl,-z,defs"
  BUILD_COMMAND
    ${ORVO_MAKE} -C src -j${orvo_cairo_jobs} -s ACLOCAL=true AUTOCONF=true AUTOMAKE=true
    AUTOHEADER=true libcairo.la
  INSTALL_COMMAND
    ${CMAKE_COMMAND} -E copy <BINARY_DIR>/src/.libs/libcairo.so.2.11600.0 ${orvo_cairo_library}
  BUILD_BYPRODUCTS ${orvo_cairo_library}
  UPDATE_COMMAND ""
  PATCH_COMMAND ""
  LOG_CONFIGURE ON
  LOG_BUILD ON
  LOG_OUTPUT_ON_FAILURE ON)

add_library(orvo_cairo INTERFACE)
target_link_libraries(orvo_cairo INTERFACE ${orvo_cairo_library})
add_dependencies(orvo_cairo orvo_cairo_build)

# This library in place of Debian's libcairo among each named target's libraries.
function(orvo_use_cairo)
  foreach(target IN LISTS ARGN)
    orvo_replace_shared_library(${target} cairo orvo_cairo)
  endforeach()
endfunction()
