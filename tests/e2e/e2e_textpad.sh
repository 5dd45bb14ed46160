#!/usr/bin/env bash
# End to end: TextPad on a real X server (Xvfb), driven with real X input events (xdotool).
# The demo reports what it shows through its trace file (TEXTPAD_TRACE, written on SIGUSR1).
# Usage: e2e_textpad.sh <path to textpad>
set -uo pipefail
TEXTPAD="$1"
WORK="$(mktemp -d /tmp/zvelm-e2e-XXXXXX)"
TRACE="$WORK/trace.txt"
XVFB_PID=""
APP_PID=""
STEP="start"

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL at step '$STEP': $*"
    [ -f "$TRACE" ] && { echo "--- last trace"; cat "$TRACE"; }
    [ -f "$WORK/app.log" ] && { echo "--- application log"; tail -40 "$WORK/app.log"; }
    exit 1
}
step() { STEP="$1"; echo "== $1"; }

# a sandbox of our own: nothing reaches the real user's files
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share"
export XDG_STATE_HOME="$WORK/home/.local/state" XDG_CACHE_HOME="$WORK/home/.cache"
export XDG_RUNTIME_DIR="$WORK/run" XDG_CONFIG_DIRS="$WORK/etc/xdg" XDG_DATA_DIRS="$WORK/usr/share"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_DIRS" "$XDG_DATA_DIRS"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8
unset LANGUAGE LC_ALL SESSION_MANAGER
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=0 TEXTPAD_TRACE="$TRACE"

step "start the X server"
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(head -1 "$WORK/display")"

# Asks the demo for its state and waits for the new trace.
snap() {
    rm -f "$TRACE"
    kill -USR1 "$APP_PID" 2>/dev/null || fail "the demo is not running"
    for _ in $(seq 50); do [ -s "$TRACE" ] && return 0; sleep 0.1; done
    fail "no trace from the demo"
}
# wait_for <extended regex> [seconds]: until a trace line matches
wait_for() {
    local deadline=$((SECONDS + ${2:-15}))
    while [ $SECONDS -lt $deadline ]; do
        snap
        grep -Eq -- "$1" "$TRACE" && return 0
        sleep 0.2
    done
    fail "timed out waiting for: $1"
}
wait_gone() {
    local deadline=$((SECONDS + ${2:-15}))
    while [ $SECONDS -lt $deadline ]; do
        snap
        grep -Eq -- "$1" "$TRACE" || return 0
        sleep 0.2
    done
    fail "still there: $1"
}
# center <extended regex>: screen centre of the first trace line matching, from its last x,y,w,h
center() {
    local line
    line=$(grep -E -m1 -- "$1" "$TRACE") || fail "nothing on screen matches: $1"
    echo "$line" | grep -Eo '[0-9-]+,[0-9-]+,[0-9]+,[0-9]+' | tail -1 |
        awk -F, '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }'
}
click() { # click <regex> [button]
    local xy
    xy=$(center "$1")
    # shellcheck disable=SC2086
    xdotool mousemove --sync $xy && sleep 0.1 && xdotool click "${2:-1}"
    sleep 0.3
}
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
typetext() { xdotool type --delay 40 "$1"; sleep 0.3; }

start_app() {
    "$TEXTPAD" "$@" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    rm -f "$TRACE"
    for _ in $(seq 200); do [ -s "$TRACE" ] && break; kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    [ -s "$TRACE" ] || fail "the demo did not come up"
    wait_for '^Window TextPadWindow ' 20
    MAIN_WIN=$(xdotool search --sync --onlyvisible --pid "$APP_PID" --class 'textpad' | head -1)
    [ -n "$MAIN_WIN" ] || fail "no X window of the demo"
    xdotool windowsize --sync "$MAIN_WIN" 1000 700 2>/dev/null || true
    focus_main
}
# No window manager here: when a dialog or menu closes, the keyboard goes back to the main window by our hand.
focus_main() {
    xdotool windowfocus --sync "$MAIN_WIN" 2>/dev/null || true
    wait_for '^Window TextPadWindow .*\(active\)'
}
quit_app() {
    keys ctrl+q
    for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$APP_PID" 2>/dev/null && fail "the demo did not quit"
    wait "$APP_PID" 2>/dev/null
    APP_PID=""
}

printf 'hello world\n' > "$WORK/notes.txt"
printf '# Title\n\nSome *text*.\n' > "$WORK/readme.md"

step "open two files through File > Open"
start_app
for f in notes.txt readme.md; do
    keys ctrl+o
    wait_for '^Window QFileDialog .*\(active\)'
    typetext "$WORK/$f"
    keys Return
    wait_for "^Tab [0-9]+: &?$f \(current\)"
    focus_main
done
wait_for '^Tabs: 2$'

step "switching tabs swaps the document's menus and toolbars"
click '^  Tab "&?notes.txt"'
wait_for '^Tab 0: &?notes.txt \(current\)'
grep -q '^  Format >' "$TRACE" || fail "the text editor's Format menu is missing"
grep -q '^Toolbar editToolBar' "$TRACE" || fail "the text editor's toolbar is missing"
grep -q '^  View >' "$TRACE" && fail "the preview's View menu is still there"
click '^  Tab "&?readme.md"'
wait_for '^Tab 1: &?readme.md \(current\)'
grep -q '^  View >' "$TRACE" || fail "the preview's View menu is missing"
grep -q '^  Format >' "$TRACE" && fail "the editor's Format menu is still there"
grep -q '^Toolbar editToolBar' "$TRACE" && fail "the editor's toolbar is still there"
click '^  Tab "&?notes.txt"'
wait_for '^Tab 0: &?notes.txt \(current\)'

step "a shortcut runs its action"
keys ctrl+n
wait_for '^Tabs: 3$'
keys ctrl+w
wait_for '^Tabs: 2$'
click '^  Tab "&?notes.txt"'
wait_for '^Tab 0: &?notes.txt \(current\)'

step "the command bar finds and runs an action from typed text"
keys ctrl+a
keys ctrl+alt+i
wait_for '^Window .*CommandBar.*\(active\)'
typetext "upper"
keys Return
wait_for '^Text: HELLO WORLD'
focus_main
keys ctrl+s
wait_for '^Tabs: 2$'

step "record a new shortcut in Configure Keyboard Shortcuts"
keys ctrl+alt+comma
wait_for '^Window ZShortcutsDialog .*\(active\)'
dialog=$(xdotool search --sync --onlyvisible --pid "$APP_PID" --name 'Configure Keyboard Shortcuts' | head -1)
xdotool windowsize --sync "$dialog" 900 800 2>/dev/null || true
# the search line has the focus: narrow the list to the action
typetext "New"
wait_for '^  Row "New" '
# the shortcut column of the row
xy=$(grep -E -m1 '^  Row "New" ' "$TRACE" | grep -Eo '[0-9-]+,[0-9-]+,[0-9]+,[0-9]+' | sed -n 2p |
    awk -F, '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }')
[ -n "$xy" ] || fail "no shortcut cell for New"
# shellcheck disable=SC2086
xdotool mousemove --sync $xy click 1
sleep 0.5
wait_for '^  Button QPushButton .* parent=ZKeySequenceWidget'
click '^  Button QPushButton .* parent=ZKeySequenceWidget'
keys ctrl+shift+k
# the recording ends by itself after a short pause
wait_for '^  Button QPushButton " ?Ctrl\+Shift\+K ?" .* parent=ZKeySequenceWidget'
click '^  Button QPushButton "&?O&?K" '
wait_gone '^Window ZShortcutsDialog '
focus_main
wait_for '^Shortcut file_new: Ctrl\+Shift\+K'

step "hide a toolbar from its context menu"
click '^  ToolBar mainToolBar ' 3
wait_for '^  MenuItem "&?(Toolbars Shown|Main Toolbar|Lock Toolbar Positions)'
if ! grep -Eq '^  MenuItem "&?(Toolbars Shown|Main Toolbar)' "$TRACE"; then
    # toolbars start locked, and locked toolbars do not offer the shown-toolbars menu: unlock first
    click '^  MenuItem "&?Lock Toolbar Positions'
    wait_gone '^Window QMenu '
    focus_main
    click '^  ToolBar mainToolBar ' 3
    wait_for '^  MenuItem "&?Toolbars Shown'
fi
if grep -Eq '^  MenuItem "&?Toolbars Shown' "$TRACE"; then
    click '^  MenuItem "&?Toolbars Shown'
    wait_for '^  MenuItem "&?Main Toolbar'
fi
click '^  MenuItem "&?Main Toolbar'
wait_for '^Toolbar mainToolBar .*\(hidden\)'
focus_main

step "after a restart the shortcut and the hidden toolbar are still there"
quit_app
start_app "$WORK/notes.txt"
wait_for '^Toolbar mainToolBar .*\(hidden\)'
wait_for '^Shortcut file_new: Ctrl\+Shift\+K'
keys ctrl+shift+k
wait_for '^Tabs: 2$'
quit_app

echo "PASS"
