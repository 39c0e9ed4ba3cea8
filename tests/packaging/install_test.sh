#!/usr/bin/env bash
# Installs the built program into a folder of its own with `cmake --install` and checks that
# it lands where a Linux desktop finds it: the program in bin, the desktop entry in
# share/applications and the icon in the hicolor theme. The desktop entry must start the
# program without a file argument and pass desktop-file-validate where that is installed.
#
#     install_test.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: install_test.sh BUILD_DIR}
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-install.XXXXXX") || exit 1
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

timeout 60 cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

program=$prefix/bin/quillmark
entry=$prefix/share/applications/quillmark.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/quillmark.svg
[ -x "$program" ] || fail "no program at $program"
[ -f "$entry" ] || fail "no desktop entry at $entry"
[ -f "$icon" ] || fail "no icon at $icon"
grep -q '<svg' "$icon" || fail "$icon is no SVG picture"

key() {
    sed -n "s/^$1=//p" "$entry"
}
[ "$(key Type)" = Application ] || fail "Type is \"$(key Type)\""
[ "$(key Name)" = Quillmark ] || fail "Name is \"$(key Name)\""
[ "$(key Comment)" = "Edit Diablo II character save files" ] || fail "Comment is \"$(key Comment)\""
# The program takes no arguments, so the entry passes it no file (%f, %F, %u or %U).
[ "$(key Exec)" = quillmark ] || fail "Exec is \"$(key Exec)\""
[ "$(key Icon)" = quillmark ] || fail "Icon is \"$(key Icon)\""
[ "$(key Terminal)" = false ] || fail "Terminal is \"$(key Terminal)\""

if command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
else
    echo "desktop-file-validate is not installed (package desktop-file-utils): not run"
fi
echo "PASS"
