#!/usr/bin/env bash
# ./run as a newcomer meets it, in the cases that build nothing: its usage, names it does not
# know, and no display to show a window on.
# Usage: check_run.sh SOURCE_DIR
set -uo pipefail
run=$1/run
fail() { echo "FAIL: $*" >&2; exit 1; }

# status, then what the output must hold, for each command line
check() {
  local want_status=$1 want_text=$2 status
  shift 2
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$run" "$@" 2>&1)
  status=$?
  [ "$status" -eq "$want_status" ] || fail "./run $*: status $status, not $want_status: $out"
  [[ "$out" == *"$want_text"* ]] || fail "./run $*: no '$want_text' in: $out"
}
check 0 "usage: ./run PROGRAM" --help
check 0 "Rovante-buttons" --help
check 0 "usage: ./run PROGRAM"
check 2 "did you mean Rovante-keys, Rovante-buttons?" Rovante
check 2 "did you mean Relógio?" relogo
check 2 "did you mean Mnemônico?" MNEMONCO
check 2 "./run --help lists them" xyzzy
check 2 "./run starts one program" Cores Tricosa
# a known name with no display: one line, and no toolkit abort
check 1 "no display to show Relógio on" relógio
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "more than one line without a display: $out"
echo "./run's usage, suggestions and display check hold"
