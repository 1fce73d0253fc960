# Outside libraries (Debian 12 packages; see scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo pangoft2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(BROTLIENC REQUIRED IMPORTED_TARGET libbrotlienc)
pkg_check_modules(OPENSSL REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
pkg_check_modules(PSL REQUIRED IMPORTED_TARGET libpsl)
pkg_check_modules(GUMBO REQUIRED IMPORTED_TARGET gumbo)
include(${CMAKE_CURRENT_LIST_DIR}/OrvoSourcePackage.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/OrvoCurl.cmake)

# REPLACEMENT in place of the shared library lib<NAME>.so among TARGET's libraries.
function(orvo_replace_shared_library target name replacement)
  get_target_property(libraries ${target} INTERFACE_LINK_LIBRARIES)
  list(TRANSFORM libraries REPLACE "^.*/lib${name}\\.so$" "${replacement}")
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()
# The archive of each named library (lib<name>.a, from the same Debian package as its shared
# library) in place of that shared library among TARGET's libraries.
function(orvo_use_archives target)
  foreach(name IN LISTS ARGN)
    find_library(ORVO_ARCHIVE_${name} lib${name}.a REQUIRED)
    orvo_replace_shared_library(${target} ${name} "${ORVO_ARCHIVE_${name}}")
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${CMAKE_DL_LIBS} m)
endfunction()
# The shipped programs (the modules static) take SQLite, pugixml, Gumbo, the JPEG codec, nghttp2
# and zstd from their archives: each shared library costs its mapping, relocation and symbol
# look-ups at every start, and no other library the programs load uses these. The ones the text
# stack loads as well (libpng, zlib, brotli) stay shared, as do OpenSSL and ICU.
if(NOT ORVO_SHARED_LIBS)
  orvo_use_archives(PkgConfig::SQLITE sqlite3)
  orvo_use_archives(PkgConfig::PUGIXML pugixml)
  orvo_use_archives(PkgConfig::GUMBO gumbo)
  orvo_use_archives(PkgConfig::TURBOJPEG turbojpeg)
  orvo_use_archives(PkgConfig::JPEG jpeg)
  orvo_use_archives(PkgConfig::CURL_DEPENDENCIES nghttp2 zstd)
  # And the graphics module a cairo of its own, without X11 (cmake/OrvoCairo.cmake).
  include(${CMAKE_CURRENT_LIST_DIR}/OrvoCairo.cmake)
  orvo_use_cairo(PkgConfig::CAIRO PkgConfig::PANGO)
endif()
find_package(Boost 1.81 REQUIRED COMPONENTS json)
# The QR decoder's header alone: the device module loads the library itself when first used.
add_library(orvo_zbar_headers INTERFACE)
target_include_directories(orvo_zbar_headers INTERFACE ${ZBAR_INCLUDE_DIRS})
add_library(Zbar::headers ALIAS orvo_zbar_headers)

if(ORVO_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(ORVO_BENCH)
  find_package(benchmark REQUIRED)
endif()
