#!/usr/bin/env bash
# Checks the headers the compiler read for each object of the layered targets (the modules, the
# libraries they load and the app), as ninja recorded them: whatever an include's spelling, and
# through whatever header it came. See docs/decisions/0007-module-libraries.md and 0008.
# Usage: check-include-reads.sh BUILD_DIR [TABLE]
#   TABLE (BUILD_DIR/include-reads.table, written by CMake: cmake/OrvoModules.cmake) names the source
#   tree, each checked target with the outside libraries and module folders it may read, and the
#   headers of each outside library.
# Fails (exit 1, one line per target, source area and header) when an object read
#   - a header of the system that is neither the C or C++ library's nor one of a library its target
#     links (for the app: what the modules' public headers hand on);
#   - for a module: a header of a module it does not link, or any file of the app;
#   - for the app: the application object or the pillar container from outside the shell; a shell,
#     screen-kit or feature file from Core, Analytics or GraphQL; anything but records and itself
#     from Extension; anything but records from a record.
# What the target's precompiled header read is left out: no source asked for it.
set -euo pipefail

build=${1:?usage: check-include-reads.sh BUILD_DIR [TABLE]}
table=${2:-$build/include-reads.table}
[ -f "$table" ] || {
    echo "check-include-reads: no table $table (configure the build first)" >&2
    exit 2
}
deps=$(mktemp)
standard=$(mktemp)
outputs=$(mktemp)
trap 'rm -f "$deps" "$standard" "$outputs"' EXIT
# Only the objects the build still makes: the record keeps those of removed sources for a while.
"${NINJA:-ninja}" -C "$build" -t targets all | sed 's/: [^:]*$//' >"$outputs"
"${NINJA:-ninja}" -C "$build" -t deps >"$deps"
[ -s "$deps" ] || {
    echo "check-include-reads: ninja recorded no headers in $build (build it first)" >&2
    exit 2
}
# The C library's headers (the kernel's among them), by the packages that install them.
dpkg-query -L libc6-dev linux-libc-dev 2>/dev/null | grep '^/usr/include/' >"$standard" || {
    echo "check-include-reads: cannot list the C library's headers (dpkg-query -L libc6-dev linux-libc-dev)" >&2
    exit 2
}

awk -v build="$(cd "$build" && pwd)" -F '\t' '
function collapse(p,    n, part, out, i, m) {
    n = split(p, part, "/"); m = 0
    for (i = 1; i <= n; i++) {
        if (part[i] == "" || part[i] == ".") continue
        if (part[i] == ".." && m > 0) { m--; continue }
        out[++m] = part[i]
    }
    p = ""
    for (i = 1; i <= m; i++) p = p "/" out[i]
    return p
}
function absolute(p) { return p ~ /^\// ? collapse(p) : collapse(build "/" p) }
function under(p, dir) { return substr(p, 1, length(dir) + 1) == dir "/" }
function in_list(word, list,    n, item, i) {
    n = split(list, item, " ")
    for (i = 1; i <= n; i++) if (item[i] == word) return 1
    return 0
}
# The name a system header is included by: its path below the system include folders.
function system_name(p) {
    if (sub(/^\/usr\/include\/[^\/]+-linux-gnu\//, "", p) || sub(/^\/usr\/(local\/)?include\//, "", p)) return p
    return ""
}
# Whether library L installed header P (by the folders it adds or the names of its headers).
function of_library(l, p,    name, n, dir, i) {
    n = split(library_dirs[l], dir, " ")
    for (i = 1; i <= n; i++) if (under(p, dir[i])) return 1
    name = system_name(p)
    return name != "" && library_names[l] != "" && name ~ library_names[l]
}
function compiler_header(p) { return p ~ /^\/usr\/(include\/(c\+\+|[^\/]+-linux-gnu\/c\+\+)\/|lib\/gcc\/|lib\/llvm-[0-9]+\/(lib\/clang|include\/c\+\+)\/)/ }
function record(p) { return ("/" p) ~ /\/(Model|Models|Entity)\// }
# What an app source is: the kind of rule its reads are held to.
function app_kind(p) {
    if (record(p)) return "record"
    if (p ~ /^(Core|Analytics|GraphQL)\//) return "shared"
    if (p ~ /^Extension\//) return "extension"
    if (p ~ /^App\//) return "shell"
    return "screen"
}
function report(target, area, what, why,    key) {
    key = target SUBSEP area SUBSEP what
    if (key in reported) return
    reported[key] = 1; bad++
    printf "%s: %s reads %s: %s\n", target, area, what, why
}
function app_rule(kind, p) {
    if (kind == "shell") return ""
    if (p == "App/AppDelegate.hpp" || p == "App/Pillar/PillarViewController.hpp")
        return "only the shell reaches the application object and the pillar container (a screen uses ScreenChrome and the routing steps)"
    if (kind == "record" && !record(p)) return "a record stands only on kits, platform and other records"
    if (kind == "extension" && !record(p) && p !~ /^Extension\//)
        return "Extension holds plain helpers under Core: it stands only on kits, platform, records and itself"
    if (kind == "shared" && p ~ /^(App|Classes|Module|ScreenKit)\//)
        return "Core, Analytics and GraphQL read no shell, screen kit, screen or feature record"
    return ""
}
# The folder shared by the sources an object compiled (a unity batch holds several).
function common_folder(a, b) {
    while (a != "" && !under(b, a)) { if (!sub(/\/[^\/]*$/, "", a)) a = "" }
    return a
}
function check(obj,    t, i, p, rel, name, l, ok, why, area, kind, folder, n, part, pch) {
    t = target_of[obj]
    pch = pch_of[obj]
    area = ""; n = 0
    for (i = 1; i <= count[obj]; i++) {
        p = dep[obj, i]
        if (under(p, root) && p ~ /\.(cpp|cc|c)$/ && !under(p, build)) {
            rel = substr(p, length(root) + 2)
            area = (n++ == 0) ? rel : common_folder(area, rel)
        }
    }
    if (n > 1) area = area "/"
    if (kind_of[t] == "app") kind = app_kind(substr(area, length(top[t]) + 2))
    for (i = 1; i <= count[obj]; i++) {
        p = dep[obj, i]
        if (pch != "" && ((pch, p) in pch_read)) continue
        if (under(p, build)) continue
        if (under(p, root)) {
            rel = substr(p, length(root) + 2)
            if (rel ~ /^(platform|kits)\/[^\/]+\//) {
                split(rel, part, "/"); folder = part[1] "/" part[2]
                if (kind_of[t] != "app" && folder != top[t] && !in_list(folder, folders[t]))
                    report(t, area, rel, "its module does not link the module in " folder " (its CMakeLists.txt)")
            } else if (rel ~ /^Orvo\//) {
                if (kind_of[t] != "app") report(t, area, rel, "a module sits below the app")
                else if ((why = app_rule(kind, substr(rel, 6))) != "") report(t, area, rel, why)
            }
            continue
        }
        if (compiler_header(p) || (p in standard)) continue
        ok = 0
        for (l in library_dirs) if (in_list(l, libs[t]) && of_library(l, p)) { ok = 1; break }
        if (!ok) {
            name = system_name(p)
            report(t, area, name != "" ? "<" name ">" : p, "no header of the C or C++ library nor of a library " t " links (" (libs[t] == "" ? "none" : libs[t]) ")")
        }
    }
}
FILENAME == ARGV[1] { standard[$0] = 1; next }
FILENAME == ARGV[3] { current[$0] = 1; next }
FILENAME == ARGV[2] {
    if ($1 == "root") root = $2
    else if ($1 == "library") { library_names[$2] = $3; library_dirs[$2] = $4 }
    else if ($1 == "module" || $1 == "app") { kind_of[$2] = $1; top[$2] = $3; libs[$2] = $4; folders[$2] = $5 }
    next
}
/^[^ \t].*: #deps/ {
    obj = $0; sub(/: #deps.*$/, "", obj)
    t = obj
    if (!match(t, /CMakeFiles\/[^\/]+\.dir\//)) { obj = ""; next }
    t = substr(t, RSTART + 11, RLENGTH - 16)
    if (!(t in kind_of) || !(obj in current)) { obj = ""; next }
    target_of[obj] = t
    if (obj ~ /cmake_pch\.hxx\.(pch|gch)$/) is_pch[obj] = 1
    else objects[++objects_n] = obj
    next
}
/^    / && obj != "" {
    p = absolute(substr($0, 5))
    if (obj in is_pch) { pch_read[obj, p] = 1; next }
    dep[obj, ++count[obj]] = p
    if (p ~ /\.dir\/cmake_pch\.hxx$/) pch_of[obj] = "pending:" p
    next
}
END {
    for (o in is_pch) pch_file[absolute(o)] = o
    for (i = 1; i <= objects_n; i++) {
        o = objects[i]
        if (pch_of[o] != "") {
            h = substr(pch_of[o], 9)
            pch_of[o] = (h ".pch" in pch_file) ? pch_file[h ".pch"] : ((h ".gch" in pch_file) ? pch_file[h ".gch"] : "")
        }
        check(o)
    }
    if (bad) {
        printf "check-include-reads: %d header(s) read past the layers\n", bad > "/dev/stderr"
        exit 1
    }
    printf "check-include-reads: %d objects read only what their layers allow\n", objects_n
}' "$standard" "$table" "$outputs" "$deps"
