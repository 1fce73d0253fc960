# Sourced by scripts/setup: the newest revision of a Debian source package that apt knows.

# Prints the highest of the Version lines apt-cache has for source package $1 (every suite's, the
# security suite's included), by Debian's own ordering; nothing when apt knows none.
newest_source_revision() {
  local best="" version
  for version in $(apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p'); do
    if [ -z "$best" ] || dpkg --compare-versions "$version" gt "$best"; then
      best=$version
    fi
  done
  printf '%s' "$best"
}
