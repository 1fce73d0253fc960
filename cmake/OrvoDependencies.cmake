# Outside libraries (Debian 12 packages; see scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(OPENSSL REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
# Image encoding for the device stand-in (photo picks, web replies, uploads).
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
find_package(Boost 1.81 REQUIRED COMPONENTS json)

add_library(orvo_deps_platform INTERFACE)
target_link_libraries(orvo_deps_platform INTERFACE
  PkgConfig::CURL PkgConfig::ICU PkgConfig::SQLITE PkgConfig::CAIRO PkgConfig::PANGO
  PkgConfig::OPENSSL PkgConfig::ZBAR PkgConfig::PNG PkgConfig::TURBOJPEG Boost::json Threads::Threads)

add_library(orvo_deps_kits INTERFACE)
target_link_libraries(orvo_deps_kits INTERFACE PkgConfig::CURL Boost::json)

if(ORVO_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(ORVO_BENCH)
  find_package(benchmark REQUIRED)
endif()
