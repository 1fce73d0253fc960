# Sourced by scripts/test, scripts/fuzz and scripts/ci-times: the CI build's settings.

# A compiler cache that hits across build folders and checkouts: paths below the checkout are
# hashed relative to it, and the working folder not at all.
ci_env() {
  export CCACHE_DIR=${CCACHE_DIR:-$PWD/.cache/ccache}
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
}

# Configures the CI build in folder $1: AddressSanitizer and UndefinedBehaviorSanitizer with the
# default compiler (g++), line tables only, lld, each test program run whole by CTest, and every
# compile and link timed. Further arguments, then those in ORVO_CMAKE_ARGS, go to cmake.
ci_configure() {
  local build=$1
  shift
  # shellcheck disable=SC2086
  set -- "$@" ${ORVO_CMAKE_ARGS:-}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DORVO_SANITIZE=ON -DORVO_WERROR=ON -DORVO_DEBUG_INFO=lines -DORVO_LINKER=lld \
    -DORVO_TEST_PROCESS=program -DORVO_TIME_LOG="${ORVO_TIME_LOG_FILE:-}" "$@" >/dev/null
}

# Configures the fuzz build in folder $1: clang 14, the libraries compiled for libFuzzer, the
# fuzz targets only.
ci_configure_fuzz() {
  local build=$1
  shift
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVO_FUZZ=ON -DORVO_TESTS=OFF -DORVO_WERROR=ON -DORVO_DEBUG_INFO=lines -DORVO_LINKER=lld \
    -DORVO_TIME_LOG="${ORVO_FUZZ_TIME_LOG_FILE:-}" "$@" >/dev/null
}
