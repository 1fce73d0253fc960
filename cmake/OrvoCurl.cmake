# libcurl built for the app: Debian's own curl source (scripts/setup fetches the source package once
# with apt, which checks its signature and applies Debian's patches), compiled as a static,
# position-independent library with only what the app uses: HTTP and HTTPS through OpenSSL, HTTP/2
# (nghttp2), gzip, brotli and zstd answers, the threaded resolver and IPv6. Debian's shared libcurl
# brings LDAP, RTMP, SSH, Kerberos, SASL, GnuTLS, IDN and PSL (33 libraries the app never calls), and
# loading them was the largest part of the program's start. The target keeps the name
# PkgConfig::CURL, so the modules and the layer check name it as before. The Debian revision it is
# built from is a setting of curl's own build, so a new revision builds it again.
include(ExternalProject)

orvo_source_package(curl curl-7.88.1 MARKERS CMakeLists.txt include/curl/curl.h)

# What the static library needs from the system at link time.
pkg_check_modules(CURL_DEPENDENCIES REQUIRED IMPORTED_TARGET libnghttp2 libbrotlidec libzstd zlib)

set(orvo_curl_prefix ${CMAKE_BINARY_DIR}/curl)
set(orvo_curl_library ${orvo_curl_prefix}/build/lib/libcurl.a)
set(orvo_curl_launcher "")
if(CCACHE_PROGRAM)
  set(orvo_curl_launcher -DCMAKE_C_COMPILER_LAUNCHER=${CCACHE_PROGRAM})
endif()

ExternalProject_Add(
  orvo_curl_build
  SOURCE_DIR ${ORVO_CURL_SOURCE}
  PREFIX ${orvo_curl_prefix}
  BINARY_DIR ${orvo_curl_prefix}/build
  CMAKE_ARGS -G ${CMAKE_GENERATOR}
             -DORVO_DEBIAN_REVISION=${ORVO_CURL_DEBIAN_REVISION}
             -DCMAKE_BUILD_TYPE=Release
             -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
             ${orvo_curl_launcher}
             -DCMAKE_POSITION_INDEPENDENT_CODE=ON
             -DBUILD_SHARED_LIBS=OFF
             -DBUILD_CURL_EXE=OFF
             -DBUILD_TESTING=OFF
             -DCURL_DISABLE_TESTS=ON
             -DENABLE_MANUAL=OFF
             -DPICKY_COMPILER=OFF
             -DCURL_ENABLE_EXPORT_TARGET=OFF
             -DHTTP_ONLY=ON
             -DCURL_DISABLE_LDAP=ON
             -DCURL_DISABLE_LDAPS=ON
             -DCURL_DISABLE_COOKIES=ON
             -DCURL_DISABLE_NTLM=ON
             -DCURL_DISABLE_NETRC=ON
             -DCURL_DISABLE_MIME=ON
             -DCURL_DISABLE_DOH=ON
             -DCURL_DISABLE_ALTSVC=ON
             -DCURL_DISABLE_HSTS=ON
             -DCURL_DISABLE_GETOPTIONS=ON
             -DCURL_DISABLE_PROGRESS_METER=ON
             -DENABLE_UNIX_SOCKETS=OFF
             -DCURL_USE_OPENSSL=ON
             -DUSE_NGHTTP2=ON
             -DCURL_BROTLI=ON
             -DCURL_ZSTD=ON
             -DCURL_ZLIB=ON
             -DENABLE_THREADED_RESOLVER=ON
             -DENABLE_IPV6=ON
             -DCURL_USE_LIBPSL=OFF
             -DCURL_USE_LIBSSH2=OFF
             -DCURL_USE_LIBSSH=OFF
             -DCURL_USE_GSSAPI=OFF
             -DUSE_LIBIDN2=OFF
             -DCURL_CA_BUNDLE=/etc/ssl/certs/ca-certificates.crt
             -DCURL_CA_PATH=/etc/ssl/certs
  BUILD_BYPRODUCTS ${orvo_curl_library}
  UPDATE_COMMAND ""
  PATCH_COMMAND ""
  INSTALL_COMMAND "")

add_library(orvo_curl INTERFACE)
target_include_directories(orvo_curl SYSTEM INTERFACE ${ORVO_CURL_SOURCE}/include)
target_link_libraries(orvo_curl INTERFACE ${orvo_curl_library} PkgConfig::CURL_DEPENDENCIES PkgConfig::OPENSSL
                                           Threads::Threads)
add_dependencies(orvo_curl orvo_curl_build)
add_library(PkgConfig::CURL ALIAS orvo_curl)
