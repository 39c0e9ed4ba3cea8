#!/bin/sh
# Adds the Quillmark of this folder to the desktop of the user who runs it: its menu entry
# (starting this folder's program), its icon, its file types, so that the file manager opens
# saves with it, and its AppStream metadata, all under ~/.local/share ($XDG_DATA_HOME when
# set). With --remove it takes them off again. Moved the folder? Run it again from there.
#
#     ./install-desktop.sh           add
#     ./install-desktop.sh --remove  remove
set -eu

here=$(cd "$(dirname "$0")" && pwd -P)
data=${XDG_DATA_HOME:-$HOME/.local/share}
source_entry=$(ls "$here"/share/applications/*.desktop)
name=$(basename "$source_entry" .desktop)
entry=$data/applications/$name.desktop
icon=$data/icons/hicolor/scalable/apps/quillmark.svg
types=$data/mime/packages/$name.xml
metainfo=$data/metainfo/$name.metainfo.xml

refresh() {
    if command -v update-mime-database >/dev/null 2>&1; then
        update-mime-database "$data/mime" || true
    fi
    if command -v update-desktop-database >/dev/null 2>&1; then
        update-desktop-database "$data/applications" || true
    fi
    if command -v gtk-update-icon-cache >/dev/null 2>&1 && [ -f "$data/icons/hicolor/index.theme" ]; then
        gtk-update-icon-cache -q -t "$data/icons/hicolor" || true
    fi
}

case "${1:-}" in
'')
    mkdir -p "$(dirname "$entry")" "$(dirname "$icon")" "$(dirname "$types")" "$(dirname "$metainfo")"
    # The program's path in the Exec line: quoted as freedesktop.org's Desktop Entry rules say
    # (a folder may hold blanks), then escaped as every string value of the file is.
    program=$(printf '%s' "$here/bin/quillmark" | sed -e 's/[\\"`$]/\\&/g' -e 's/%/%%/g' -e 's/\\/\\\\/g')
    EXEC="\"$program\" %F" awk '/^Exec=/ { print "Exec=" ENVIRON["EXEC"]; next } { print }' \
        "$source_entry" >"$entry.new"
    mv "$entry.new" "$entry"
    cp "$here/share/icons/hicolor/scalable/apps/quillmark.svg" "$icon"
    cp "$here/share/mime/packages/quillmark.xml" "$types"
    cp "$here/share/metainfo/$name.metainfo.xml" "$metainfo"
    refresh
    echo "Quillmark ($here) is on the desktop: $entry"
    ;;
--remove)
    rm -f "$entry" "$icon" "$types" "$metainfo"
    refresh
    echo "Quillmark is off the desktop."
    ;;
*)
    echo "usage: $0 [--remove]" >&2
    exit 2
    ;;
esac
