#!/usr/bin/env bash
# Makes the README's screenshots again: docs/screenshots/main-window.png and
# docs/screenshots/histogram-3d.png. Runs the program from build/ on a virtual
# display with a window manager and drives it with mouse clicks and key
# presses, as a user would: a population of 2000 grains, its histogram, and
# the chart editor's "3 Dimension" box.
# Needs: bash scripts/install-deps.sh --test, and a build (bash scripts/run.sh
# or scripts/test.sh). Usage: bash scripts/screenshots.sh [display number]
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/src/calculator/settling-velocity
out=docs/screenshots
[ -x "$program" ] || { echo "Build the program first: $program is missing" >&2; exit 1; }
mkdir -p "$out"

display=:${1:-91}
export DISPLAY=$display
# The clicks below are at fixed screen positions: the program places its
# main window and the chart editor where they were designed, and centres the
# other windows on this screen size.
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp &
xvfb=$!
cleanup() {
  kill ${app:-} 2>/dev/null || true
  sleep 0.5
  kill ${wm:-} "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
sleep 1.5
kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb could not start on $display" >&2; exit 1; }
openbox &
wm=$!
sleep 1
"$program" &
app=$!

# Waits until a visible window has the title, then a moment for painting.
wait_for() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && { sleep 0.7; return; }
    sleep 0.2
  done
  echo "No window '$1' appeared" >&2
  exit 1
}
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep 0.4; }
shot() { import -frame -window "$(xdotool search --onlyvisible --name "$1" | head -1)" "$2"; }

wait_for "Settling velocity of particles"
# A grain: its fall diameter gives its settling velocity.
click 598 413
xdotool type --delay 40 "0.25"
sleep 0.5
shot "Settling velocity of particles" "$out/main-window.png"

click 492 622                      # spherical "Random particles"
wait_for "Random sphere particles"
click 362 227                      # velocities from diameters
click 377 301                      # normal distribution
click 599 410; xdotool type --delay 40 "0.1"   # lower diameter limit (mm)
click 599 436; xdotool type --delay 40 "0.8"   # upper diameter limit (mm)
click 489 500; xdotool type --delay 40 "2000"  # particle count
click 595 570                      # OK: the population
sleep 1
click 413 191                      # menu "Graph..."
click 450 210                      # "Frequency"
click 580 212                      # its first column, the diameter
wait_for "The number of classes"
xdotool type --delay 40 "15"
xdotool key Return
wait_for "^Graph$"
click 520 350 3                    # the chart's menu
click 580 384                      # "Edit graph"
wait_for "Editing Graph"
click 71 334                       # the "3D" page
click 180 59                       # "3 Dimension"
click 265 82 1; xdotool key ctrl+a; xdotool type --delay 40 "25"; xdotool key Tab
click 23 27                        # the editor's "Close"
sleep 1
shot "^Graph$" "$out/histogram-3d.png"
echo "Wrote $out/main-window.png and $out/histogram-3d.png"
