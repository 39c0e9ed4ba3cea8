#!/usr/bin/env bash
# Makes the README's pictures anew: installs what is missing, builds the sample character
# tool and the screenshot tool, writes a sample character with the program's own model
# operations, and takes the pictures of the real windows on a display of its own (Xvfb, xcb):
# docs/frame.png, docs/acts-and-quests.png, docs/item-editor.png and docs/compare.png.
# It builds in "build" (the default preset), or in the folder named in BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
build=${BUILD_DIR:-build}
cmake --preset default -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target makecharacter screenshots

work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-screenshots.XXXXXX")
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    grep -q '^[0-9][0-9]*$' "$work/display" && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q '^[0-9][0-9]*$' "$work/display"; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

# The character is opened by its file name alone, so that the captions in the pictures show
# "Isolde.d2s" and not the temporary folder.
mkdir -p docs "$work/runtime"
chmod 700 "$work/runtime"
"$build/tools/makecharacter" "$work/Isolde.d2s"
docs=$PWD/docs
tool=$(realpath "$build/tools/screenshots")
# The settings (the recent files) go to the work folder, not to the user's.
(cd "$work" && DISPLAY=":$(cat display)" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" timeout 60 "$tool" "$docs" Isolde.d2s)
