# Sourced by scripts/test, scripts/fuzz and scripts/ci-times: the CI build's settings.

# A compiler cache that hits across build folders and checkouts: paths below the checkout are
# hashed relative to it, and the working folder not at all.
ci_env() {
  export CCACHE_DIR=${CCACHE_DIR:-$PWD/.cache/ccache}
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  # The precompiled headers: cache units that use them (the header's own build is hashed).
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
}

# The CI build's compilers: clang 14 unless ORVO_CC and ORVO_CXX name others (ORVO_CC=gcc
# ORVO_CXX=g++ builds the same tree with g++, without the fuzz targets).
ci_compilers() {
  CI_CC=${ORVO_CC:-clang-14}
  CI_CXX=${ORVO_CXX:-clang++-14}
  # clang also gets the precompiled headers (g++'s are several times larger and slower to load).
  case $("$CI_CXX" --version 2>/dev/null | head -1) in
  *clang*) CI_FUZZ=ON CI_PCH=ON ;;
  *) CI_FUZZ=OFF CI_PCH=OFF ;;
  esac
}

# Configures the CI build in folder $1: one build for the tests and the fuzz targets.
# AddressSanitizer and UndefinedBehaviorSanitizer, the libraries compiled for libFuzzer (their
# coverage hooks are answered by the sanitizer runtime in the test programs), line tables only
# (none for the test programs' own sources),
# lld, precompiled headers, unity batches, the modules and the app as shared libraries (the test
# programs link against them rather than each holding a copy), each test program run whole by
# CTest, and every compile and link timed. Further arguments, then those in ORVO_CMAKE_ARGS, go to cmake.
ci_configure() {
  local build=$1
  shift
  ci_compilers
  # shellcheck disable=SC2086
  set -- "$@" ${ORVO_CMAKE_ARGS:-}
  CC=$CI_CC CXX=$CI_CXX cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DORVO_SANITIZE=ON -DORVO_FUZZ="$CI_FUZZ" -DORVO_WERROR=ON -DORVO_DEBUG_INFO=lines -DORVO_TEST_DEBUG_INFO=none \
    -DORVO_PCH="$CI_PCH" -DORVO_UNITY=ON -DORVO_LINKER=lld -DORVO_SHARED_LIBS=ON -DORVO_TEST_PROCESS=program \
    -DORVO_TIME_LOG="${ORVO_TIME_LOG_FILE:-}" "$@" >/dev/null
}

# Whether the build in folder $1 has the fuzz targets.
ci_has_fuzz() {
  grep -q '^ORVO_FUZZ:BOOL=ON' "$1/CMakeCache.txt" 2>/dev/null
}
