#!/usr/bin/env bash
# Run on a desktop of its own (tests/desktop/session): installs the suite into a fresh prefix,
# starts each program from its desktop entry and checks that its window's class (WM_CLASS) is the
# entry's StartupWMClass, one class for each entry, so that a dock groups it under its entry.
# A copy under another name keeps its class.
# Usage: check_window_classes.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$prefix"
}
trap cleanup EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }

# The class of the first window the process shows.
class_of() {
  local pid=$1 window="" _
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -n "$window" ] || return 1
  # WM_CLASS(STRING) = "instance", "class"
  xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p'
}

declare -A seen
count=0
for entry in "$prefix"/share/applications/*.desktop; do
  program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
  wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
  [ -n "$wanted" ] || fail "$entry has no StartupWMClass"
  [ -z "${seen[$wanted]:-}" ] || fail "$entry and ${seen[$wanted]} share the class $wanted"
  seen[$wanted]=$entry
  "$program" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  class=$(class_of "$pid") || fail "$program showed no window"
  [ "$(printf '%b' "$class")" = "$wanted" ] || fail "$program's window has the class '$class', its entry says '$wanted'"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no desktop entry installed"

cp "$prefix/bin/Aplicação" "$prefix/Outro nome"
"$prefix/Outro nome" >/dev/null 2>&1 &
pids+=("$!")
class=$(class_of "$!") || fail "the copy showed no window"
[ "$(printf '%b' "$class")" = "Aplicação" ] || fail "the copy's window has the class '$class'"
echo "$count programs, each window of its entry's class"
