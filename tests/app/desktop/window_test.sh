#!/usr/bin/env bash
# Starts the real game on a virtual display, works it by keyboard and mouse, and watches the picture.
#   window_test.sh QUORVATH
set -euo pipefail
game=$1
content=$(dirname "$(readlink -f "$0")")/content
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "$*" >&2
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    for _ in $(seq 300); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "expected $1"
}

# refuses EXIT_CODE TEXT OPTION...
refuses() {
    local status=0 output
    output=$("$game" "${@:3}" 2>&1) || status=$?
    [[ $status -eq $1 && $output == *"$2"* ]] || fail "expected exit code $1 and '$2', found $status and '$output'"
}

# The screen's pixels, four bytes each, are the end of the display's file.
width=1280 height=720
# middle_pixel [RIGHT]: the pixel in the middle of the screen, or RIGHT pixels to its right
middle_pixel() {
    local file=$work/Xvfb_screen0
    od -An -tx1 -N3 -j $(($(stat -c %s "$file") - (width * height / 2 - width / 2 - ${1:-0}) * 4)) "$file" | tr -d ' '
}
is_red() { [ "$(middle_pixel "$@")" = 0000ff ]; }
is_black() { [ "$(middle_pixel)" = 000000 ]; }
is_street() { ! is_red && ! is_black; }

start() {
    # With nothing on the list of sound drivers, there is no device.
    ALSOFT_DRIVERS=none "$game" --content "$content" --data "$work" 2>"$work/log" &
    player=$!
    eventually "the street" is_street
}

quit_by() {
    kill "-$1" $player
    wait $player || fail "SIG$1 gave exit code $?: $(cat "$work/log")"
    grep -q "no sound device" "$work/log" || fail "expected a warning about the sound"
    ! grep "^error" "$work/log" || fail "expected no error in the log"
    eventually "the window to close" is_black
}

# What keeps the game from starting is told before a window would open, so none of these gets as far as the display.
refuses 1 "no display" --content "$content" --data "$work"
refuses 2 "$work/nowhere is not a content folder: it has no scenes folder" --content "$work/nowhere" --data "$work"
# Away from its content, and started elsewhere, the game says where it looked.
mkdir "$work/alone"
cp "$game" "$work/alone/quorvath"
(cd "$work" && game=$work/alone/quorvath refuses 2 "$work/content is not a content folder" --data "$work")
cp -r "$content" "$work/broken"
echo 'objects: [{name: Sun, components: {Light: {intensity: .nan}}}]' >"$work/broken/scenes/Later.yaml"
refuses 2 "$work/broken/scenes/Later.yaml:1: intensity: expected a finite number, found .nan" --content "$work/broken" \
    --data "$work"
touch "$work/file"
refuses 2 "The saves cannot be kept: cannot make the folder $work/file: Not a directory" --data "$work/file"
refuses 2 "cannot make the folder $work/file/below: Not a directory" --data "$work/file/below"
refuses 2 "cannot write in /proc/self" --data /proc/self
for option in --data --content; do
    refuses 2 "$option: expected the name of a folder, found nothing" "$option" ""
done
for seed in -5 12345678901234567890123 7.5 ''; do
    refuses 2 "--seed: expected a whole number from 0 to 18446744073709551615, found $seed" --seed "$seed" --data "$work"
done

Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir "$work" -noreset -nocursor 3>"$work/display" 2>/dev/null &
eventually "a display" test -s "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY

start
xdotool search --name Quorvath windowfocus --sync key Return
eventually "Return to press the focused button" is_red
xdotool mousemove 190 160 click 1
eventually "a click to press the button under it" is_street

# A freed cursor is put back where it was caught, which is no move of the player's: the focus stays where the keys left
# it, and does not follow the mouse to the button beneath.
xdotool mousemove 190 250 click 1
xdotool key Up Up Up
sleep 2
xdotool key Return
eventually "the focus to stay where the keys left it when the cursor is freed" is_red
xdotool key Down Return
eventually "the street" is_street

# A picture of 800 by 450 shows the red square 125 pixels wide; stretched over the display, it is 200 wide.
xdotool mousemove 190 203 click 1
sleep 1
xdotool mousemove 190 100 click 1
eventually "a small full screen to fill the display, and the pointer to find the button in it" is_red 80
quit_by TERM

start
quit_by INT
