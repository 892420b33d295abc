#!/usr/bin/env bash
# Run on a desktop of its own (tests/desktop/session): copies of Aplicação, one built and one
# installed, each under another name in a folder of its own, start and show that name and that
# folder, as a screen reader reads them from the window.
# Usage: check_copy_identity.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cmake --install "$build" --prefix "$work/prefix" >/dev/null
address=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress |
  sed -n "s/^('\(.*\)',)$/\1/p")
[ -n "$address" ] || fail "no accessibility bus"
# (its texts printed as UTF-8 whatever the locale of the test)
atspi() { LC_ALL=C.UTF-8 gdbus call --address "$address" "$@"; }

# Every name in the tree of the one application on the accessibility bus.
names_of_application() {
  local out="" bus _
  for _ in $(seq 100); do
    out=$(atspi --dest org.a11y.atspi.Registry --object-path /org/a11y/atspi/accessible/root \
      --method org.a11y.atspi.Accessible.GetChildren)
    [[ "$out" == *"objectpath"* ]] && break
    sleep 0.1
  done
  bus=$(sed -n "s/.*\[('\([^']*\)'.*/\1/p" <<<"$out")
  [ -n "$bus" ] || return 1
  walk() {
    local path=$1 child
    atspi --dest "$bus" --object-path "$path" --method org.freedesktop.DBus.Properties.Get \
      org.a11y.atspi.Accessible Name | sed -n "s/^(<'\(.*\)'>,)$/\1/p"
    for child in $(atspi --dest "$bus" --object-path "$path" --method org.a11y.atspi.Accessible.GetChildren |
                   grep -o "'/org/a11y/atspi/accessible/[^']*'" | tr -d "'"); do
      walk "$child"
    done
  }
  walk /org/a11y/atspi/accessible/root
}

for from in "$build/bin/Aplicação" "$work/prefix/bin/Aplicação"; do
  folder="$work/copies/$(basename "$(dirname "$(dirname "$from")")") pasta"
  mkdir -p "$folder"
  cp "$from" "$folder/Minha cópia"
  (cd "$work" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$folder/Minha cópia" >/dev/null 2>&1) &
  pid=$!
  names=$(names_of_application) || fail "a copy of $from did not appear on the accessibility bus"
  grep -qxF "Minha cópia" <<<"$names" || fail "a copy of $from does not show its own name: $names"
  grep -qxF "$folder" <<<"$names" || fail "a copy of $from does not show its folder $folder: $names"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
done
echo "copies, built and installed, show their own names and folders"
