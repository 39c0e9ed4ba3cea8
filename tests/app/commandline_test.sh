#!/usr/bin/env bash
# The program's command line, through the built program: --help and --version print to the
# standard output and exit 0 without a display; an unknown option prints the error and the
# usage to the standard error and exits 1; Qt's own options are taken by Qt, not reported. The
# manual page names the options --help lists, no more and no fewer.
#
#     commandline_test.sh QUILLMARK VERSION MANUAL
set -uo pipefail

program=${1:?usage: commandline_test.sh QUILLMARK VERSION MANUAL}
version=${2:?usage: commandline_test.sh QUILLMARK VERSION MANUAL}
manual=${3:?usage: commandline_test.sh QUILLMARK VERSION MANUAL}
work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-commandline.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the program with the arguments; sets status, out and err. Settings and runtime files go
# to the work folder. Without a display unless QT_QPA_PLATFORM names a platform that needs none.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-xcb}" \
        XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" timeout 20 "$program" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

for help in --help -h; do
    run "$help"
    [ "$status" -eq 0 ] || fail "$help: status $status ($err)"
    [ -z "$err" ] || fail "$help wrote to the standard error: $err"
    grep -q '^Usage: .*quillmark \[options\] \[FILE\.\.\.\]$' <<<"$out" || fail "$help: no usage: $out"
    for option in '-h, --help' '-v, --version' '--new-window' 'FILE'; do
        grep -qF -- "$option" <<<"$out" || fail "$help does not list $option: $out"
    done
done

# The options of the manual page, in roff (\-\-help), against those of --help.
run --help
listed=$(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$out" | tr -d ' ,' | sort -u)
named=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH DESCRIPTION/p; /^\.SH OPTIONS/,/^\.SH /p' "$manual" |
    grep -oE -- '(\\-)+[a-z][a-z\\-]*' | sed 's/\\-/-/g' | sort -u)
[ -n "$named" ] || fail "$manual names no option"
[ "$listed" = "$named" ] ||
    fail "the manual page names the options \"$(echo $named)\", --help lists \"$(echo $listed)\""

for option in --version -v; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option: status $status ($err)"
    [ "$out" = "Quillmark $version" ] || fail "$option printed \"$out\""
    [ -z "$err" ] || fail "$option wrote to the standard error: $err"
done

# Qt takes -platform; the unknown option is the only one reported, and no window is shown.
for arguments in "--bogus" "-platform offscreen --bogus hero.d2s"; do
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen run $arguments
    [ "$status" -eq 1 ] || fail "$arguments: status $status"
    [ -z "$out" ] || fail "$arguments wrote to the standard output: $out"
    [ "$(head -1 <<<"$err")" = "quillmark: Unknown option 'bogus'." ] ||
        fail "$arguments: the first line of the error is not the unknown option: $err"
    grep -q '^Usage: ' <<<"$err" || fail "$arguments: no usage on the standard error: $err"
    ! grep -q platform <<<"$err" || fail "$arguments: Qt's option was reported: $err"
done
# Without a display at all (the X11 platform and no DISPLAY): the options are checked before
# Qt looks for one, Qt's own among them taken as they are.
for arguments in "--bogus" "-reverse --bogus" "-style fusion --bogus hero.d2s" "--bogus -platform xcb"; do
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=xcb run $arguments
    [ "$status" -eq 1 ] || fail "$arguments without a display: status $status ($err)"
    [ "$(head -1 <<<"$err")" = "quillmark: Unknown option 'bogus'." ] ||
        fail "$arguments without a display: the error is not the unknown option: $err"
    grep -q '^Usage: ' <<<"$err" || fail "$arguments without a display: no usage: $err"
    ! grep -qi 'platform plugin\|display' <<<"$err" || fail "$arguments needed a display: $err"
done
[ ! -e "$work/config" ] || fail "a failed start stored settings: $(ls -R "$work/config")"
echo "PASS"
