#!/usr/bin/env bash
# The Windows save on a full disk, under Wine: a tmpfs of 64 KiB, mounted in a mount namespace
# of this test alone and filled up, holds a character; saving over it with makecharacter.exe
# must fail with the header's failure text and leave the old file as it was and nothing else;
# with room again the same save succeeds. Wine's server opens the files, so it runs in that
# namespace too, on a Wine prefix of its own.
#
#     windows_fulldisk_test.sh WINERUN DLLPATH PLUGINS FONTS MAKECHARACTER
#
# Exits 77 (skipped) where the mount cannot be made (not root).
set -uo pipefail
readonly SkipStatus=77

if [ -z "${QUILLMARK_IN_NAMESPACE:-}" ]; then
    if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null; then
        echo "SKIP: mounting a small disk needs root"
        exit "$SkipStatus"
    fi
    QUILLMARK_IN_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi

winerun=$1 dllpath=$2 plugins=$3 fonts=$4 makecharacter=$5
work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-fulldisk.XXXXXX") || exit 1
prefix=$work/prefix
trap 'WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null; umount "$work/disk" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir "$work/disk" && mount -t tmpfs -o size=64k tmpfs "$work/disk" || fail "no tmpfs"
head -c 645 /dev/urandom >"$work/disk/hero.d2s" && cp "$work/disk/hero.d2s" "$work/old.d2s"
dd if=/dev/zero of="$work/disk/filler" bs=1k count=100 2>/dev/null
save() {
    bash "$winerun" "$prefix" "$dllpath" "$plugins" "$fonts" "$makecharacter" \
        "Z:${work//\//\\}\\disk\\hero.d2s" 2>&1
}

output=$(save) && fail "the save on a full disk succeeded"
[[ "$output" == *"Failed to write character header.  File may be corrupted"* ]] ||
    fail "the full disk gave: $output"
cmp -s "$work/disk/hero.d2s" "$work/old.d2s" || fail "the old file changed"
[ "$(ls -A "$work/disk")" = "$(printf 'filler\nhero.d2s')" ] || fail "left: $(ls -A "$work/disk")"

rm "$work/disk/filler"
output=$(save) || fail "the save with room failed: $output"
[ "$(stat -c %s "$work/disk/hero.d2s")" -gt 645 ] || fail "the save with room wrote no character"
[ "$(ls -A "$work/disk")" = hero.d2s ] || fail "left: $(ls -A "$work/disk")"
echo PASS
