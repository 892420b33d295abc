#!/usr/bin/env bash
# Installs the suite into a fresh prefix and starts a program from its desktop entry there.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
prefix=$(mktemp -d)
copies=$(mktemp -d)
trap 'rm -rf "$prefix" "$copies"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$prefix/share/icons/hicolor/48x48/apps/formsuite.png" ] || fail "no icon"
[ -f "$prefix/share/icons/hicolor/scalable/apps/formsuite.svg" ] || fail "no scalable icon"
# the suite's own libraries in a folder of its own, none in the public one
private="$prefix/lib/form-programs"
[ -e "$private/libformruntime.so.1" ] || fail "no runtime library in $private"
[ -e "$private/libformruntime-print.so" ] || fail "no print dialog module beside the runtime"
ls "$prefix"/lib/*.so* >/dev/null 2>&1 && fail "libraries in the public library folder: $(ls "$prefix"/lib/*.so*)"
[ -f "$prefix/share/man/man1/password-hash.1.gz" ] || fail "password-hash has no manual page"

# every program built has its executable and a complete desktop entry
while IFS=$'\t' read -r name title comment keywords; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  [ -d "$source/programs/$name" ] || continue
  [ -x "$prefix/bin/$name" ] || fail "$name: not installed"
  entry=$(grep -lx "Exec=\"$prefix/bin/$name\"" "$prefix"/share/applications/*.desktop) || fail "$name: no desktop entry"
  for line in "Type=Application" "Name=$title" "Comment=$comment" "Icon=formsuite" "Keywords=$keywords" \
              "Categories=Education;ComputerScience;" "StartupWMClass=$name"; do
    grep -qxF "$line" "$entry" || fail "$name: '$line' missing in $entry"
  done
  [ -f "$prefix/share/man/man1/$name.1.gz" ] || fail "$name has no manual page"
done < "$source/programs/catalog.tsv"

# a program started from its entry runs on the installed runtime, not the build's
entry=$(grep -l '^Name=Relógio$' "$prefix"/share/applications/*.desktop)
exec_line=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
# (read whole: grep -q leaving early would end ldd by a broken pipe, which pipefail reports)
libraries=$(ldd "$exec_line")
grep -q "libformruntime.so.1 => $prefix/" <<<"$libraries" || fail "the installed program does not use the installed runtime"
env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen FORMS_EXIT_ON_FIRST_SHOW=1 "$exec_line" 2>/dev/null \
  || fail "the installed program did not start"
# Started from a folder that holds files named as the libraries it loads, a program, installed or
# built, loads its own: the folder it is started from is not where libraries are looked for.
planted="$prefix/planted"
mkdir "$planted"
for lib in libformruntime.so.1 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libstdc++.so.6 libc.so.6; do
  : > "$planted/$lib"
done
for program in "$exec_line" "$build/bin/Relógio"; do
  (cd "$planted" && env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen FORMS_EXIT_ON_FIRST_SHOW=1 "$program" 2>/dev/null) \
    || fail "$program did not start from a folder with files named as its libraries"
done
# A copy of a program, under another name in another folder, starts on the runtime it was built
# or installed with; Aplicação shows the copy's own name (tests/programs/Aplicação checks that
# in the test's own copies).
# (a folder of its own, with no lib/ beside it)
copies="$copies/copies of programs"
mkdir "$copies"
cp "$exec_line" "$copies/installed copy"
cp "$build/bin/Relógio" "$copies/built copy"
for program in "$copies/installed copy" "$copies/built copy"; do
  (cd "$planted" && env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen FORMS_EXIT_ON_FIRST_SHOW=1 "$program" 2>/dev/null) \
    || fail "a copy, $program, did not start"
done
libraries=$(ldd "$copies/installed copy")
grep -q "libformruntime.so.1 => $private/" <<<"$libraries" || fail "the installed program's copy does not use the installed runtime"
libraries=$(ldd "$copies/built copy")
grep -q "libformruntime.so.1 => $build/lib" <<<"$libraries" || fail "the built program's copy does not use the build's runtime"
echo "installed and started from $prefix"
