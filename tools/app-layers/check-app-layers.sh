#!/usr/bin/env bash
# Checks the include rules inside the app (docs/decisions/0008-app-include-rules.md).
# Usage: check-app-layers.sh APP_ROOT      (APP_ROOT is the folder that holds App/, Core/, ...)
# Prints one line per include that breaks a rule and exits 1 when there is any, 0 otherwise.
set -euo pipefail

root=${1:?usage: check-app-layers.sh APP_ROOT}
[ -d "$root" ] || {
    echo "check-app-layers: no folder $root" >&2
    exit 2
}
cd "$root"

builder=App/ModuleBuilder/ModuleBuilder.hpp
files=$(find . -type f \( -name '*.hpp' -o -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | sort)
[ -n "$files" ] || exit 0

# One line per quoted include: "<file> <included path>", then the rules over them.
# shellcheck disable=SC2086
awk -v builder="$builder" '
# A record is any file in a folder named Model, Models or Entity.
function is_record(p) { return ("/" p) ~ /\/(Model|Models|Entity)\// }
# Core, Analytics and GraphQL lie under every feature.
function is_shared_layer(p) { return p ~ /^(Core|Analytics|GraphQL)\// }
# Extension: plain helpers (strings, dates, views) under Core and everything above it.
function is_extension(p) { return p ~ /^Extension\// }
# The screen kit (screen bases, shared enumerations, leaf helpers) lies between them and the features.
function is_screen_kit(p) { return p ~ /^ScreenKit\// }
# What the screen kit stands on besides kits, platform and records: the shared layers, the
# extensions, the interface kit and itself.
function screen_kit_may_include(p) { return is_shared_layer(p) || p ~ /^(ScreenKit|Extension|Classes\/CustomView)\// }
# The application object and the pillar container: a screen reaches them only through ScreenChrome
# and the routing steps.
function is_shell_core(p) { return p == "App/AppDelegate.hpp" || p == "App/Pillar/PillarViewController.hpp" }
# The feature of a file: its first folder under Classes/UI, Classes/UGC, Classes or Module.
function feature_of(p,    n, part) {
    n = split(p, part, "/")
    if (part[1] == "Classes" && (part[2] == "UI" || part[2] == "UGC")) return n > 3 ? part[1] "/" part[2] "/" part[3] : ""
    if (part[1] == "Classes" || part[1] == "Module") return n > 2 ? part[1] "/" part[2] : ""
    return ""
}
function stem(p) { sub(/^.*\//, "", p); sub(/\.[^.]*$/, "", p); return p }
function report(from, to, why) { printf "%s: includes \"%s\": %s\n", from, to, why; bad++ }

# The builder header declares every type its operations hand out or take.
BEGIN {
    while ((getline line < builder) > 0)
        if (line ~ /^(class|struct) [A-Za-z0-9_]+;/) { split(line, word, /[ ;]/); declared[word[2]] = 1 }
}
# The app file an include names, whatever its spelling: "../../App/X.hpp" and "X.hpp" are read
# from the including file'"'"'s folder first, as the compiler does; <App/X.hpp> like "App/X.hpp".
function collapse(p,    n, part, out, i, m) {
    n = split(p, part, "/"); m = 0
    for (i = 1; i <= n; i++) {
        if (part[i] == "" || part[i] == ".") continue
        if (part[i] == ".." && m > 0 && out[m] != "..") { m--; continue }
        out[++m] = part[i]
    }
    p = ""
    for (i = 1; i <= m; i++) p = p (i > 1 ? "/" : "") out[i]
    return p
}
function exists(p,    line, status) { status = (getline line < p); close(p); return status >= 0 }
function resolved(from, to, angled,    dir, near) {
    if (angled) return to
    dir = from; if (!sub(/\/[^\/]*$/, "", dir)) dir = ""
    near = collapse((dir == "" ? "" : dir "/") to)
    if (to ~ /^\.\.?\// || exists(near)) return near
    return to
}
/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
    angled = ($0 ~ /^[ \t]*#[ \t]*include[ \t]*</)
    to = $0; sub(/^[^<"]*[<"]/, "", to); sub(/[>"].*$/, "", to)
    if (angled && to !~ /^(App|Core|Classes|Module|ScreenKit|Analytics|GraphQL|Extension)\//) next
    to = resolved(FILENAME, to, angled)
    n++; src[n] = FILENAME; dst[n] = to
    if (to == builder) uses_builder[FILENAME] = 1
}
END {
    for (i = 1; i <= n; i++) {
        from = src[i]; to = dst[i]
        if (to ~ /^(kits|platform)\//) continue
        if (is_record(from)) {
            if (!is_record(to)) report(from, to, "a record includes only kits, platform and other records")
            continue
        }
        if (is_extension(from)) {
            if (!is_record(to) && !is_extension(to))
                report(from, to, "Extension holds plain helpers under Core: it includes only kits, platform, records and itself")
            continue
        }
        if (is_shared_layer(from)) {
            if (to ~ /^(App|Classes|Module|ScreenKit)\//)
                report(from, to, "Core, Analytics and GraphQL include no shell, screen kit, screen or feature record (a record they read lives under Core/)")
            continue
        }
        if (is_screen_kit(from)) {
            if (!is_record(to) && !screen_kit_may_include(to))
                report(from, to, "the screen kit includes only kits, platform, records, Core, Analytics, GraphQL, Extension, the interface kit and itself")
            continue
        }
        if (from == builder) {
            if (to ~ /^(Classes|Module)\//) report(from, to, "the module builder header includes no feature file")
            continue
        }
        ff = feature_of(from); tf = feature_of(to)
        if (ff != "" && is_shell_core(to)) {
            report(from, to, "a screen reaches the application object and the pillar container only through ScreenChrome and the routing steps")
            continue
        }
        if (ff == "" || tf == "" || ff == tf || is_record(to)) continue
        # The interface kit serves every screen; it reaches no feature itself.
        if (tf == "Classes/CustomView") continue
        if ((from in uses_builder) && (stem(to) in declared)) continue
        report(from, to, "a screen reaches another feature only through its records, the module builder or the routing steps")
    }
    if (bad) {
        printf "check-app-layers: %d include(s) break the app'"'"'s layer rules\n", bad > "/dev/stderr"
        exit 1
    }
}' $files
