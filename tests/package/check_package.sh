#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a packager would.
# Usage: check_package.sh contents|lint BUILD_DIR SOURCE_DIR CPACK VERSION
#   contents  the file list, the programs' search path, stripping and the control fields
#   lint      lintian (no error, no warning, but for the overrides) and the AppStream metadata
# Exits 77 (skipped) where the tools it needs are missing.
set -euo pipefail
mode=$1 build=$2 source=$3 cpack=$4 version=$5
skip() { echo "skipped: $*"; exit 77; }
command -v dpkg-deb >/dev/null || skip "no dpkg-deb"
command -v dpkg-shlibdeps >/dev/null || skip "no dpkg-shlibdeps (dpkg-dev)"
command -v file >/dev/null || skip "no file, which cpack tells the binaries by"
if [ "$mode" = lint ]; then
  command -v lintian >/dev/null || skip "no lintian (scripts/install-deps --with-packaging)"
  command -v appstreamcli >/dev/null || skip "no appstreamcli (scripts/install-deps --with-packaging)"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack did not make the package"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package, got: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "form-programs_${version}_${arch}.deb" ] || fail "package file named $(basename "$deb")"

if [ "$mode" = lint ]; then
  # (root is told that lintian should not run as root; that line is no finding)
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian"; }
  grep -E '^[EW]: ' "$work/lintian.log" && fail "lintian reports the lines above"
  dpkg-deb -x "$deb" "$work/root"
  appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml || fail "AppStream metadata"
  echo "lintian and appstreamcli find nothing"
  exit 0
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = form-programs ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[[ "$(field Maintainer)" == "the Form programs maintainers <"*@*">" ]] || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
# read from the binaries: the toolkit and the C++ library with their versions; and the password
# library, loaded by name, from its package's own line
for d in "libc6 (>= " "libqt6widgets6 (>= " "libqt6printsupport6 (>= " "libstdc++6 (>= " "libsodium23"; do
  [[ "$depends" == *"$d"* ]] || fail "Depends lacks '$d': $depends"
done
# the suite's own libraries are no dependency of it
[[ "$depends" != *formruntime* ]] || fail "Depends names the suite's runtime: $depends"

dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | sed 's|^\./|/|; s| -> .*||' \
  | sort >"$work/files"
has() { grep -qxF "$1" "$work/files" || fail "the package lacks $1"; }
dpkg-deb -x "$deb" "$work/root"
root=$work/root
programs=0
while IFS=$'\t' read -r name _title _comment _keywords; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  [ -d "$source/programs/$name" ] || continue
  programs=$((programs + 1))
  has "/usr/bin/$name"
  has "/usr/share/man/man1/$name.1.gz"
  [ -x "$root/usr/bin/$name" ] || fail "$name is not executable"
  runpath=$(readelf -d "$root/usr/bin/$name" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  [ "$runpath" = /usr/lib/form-programs ] || fail "$name looks for the runtime in '$runpath'"
  grep -lx "Exec=\"/usr/bin/$name\"" "$root"/usr/share/applications/*.desktop >/dev/null || fail "$name has no desktop entry"
done <"$source/programs/catalog.tsv"
[ "$programs" -gt 0 ] || fail "no program found in the catalog"
[ "$(ls "$root"/usr/share/applications | wc -l)" -eq "$programs" ] || fail "not one desktop entry a program"
for f in /usr/bin/password-hash /usr/share/man/man1/password-hash.1.gz \
         /usr/lib/form-programs/libformruntime.so.1 /usr/lib/form-programs/libformruntime-print.so \
         /usr/share/doc/form-programs/copyright /usr/share/doc/form-programs/changelog.gz \
         /usr/share/icons/hicolor/48x48/apps/formsuite.png /usr/share/icons/hicolor/scalable/apps/formsuite.svg \
         /usr/share/lintian/overrides/form-programs; do
  has "$f"
done
ls "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "no AppStream metadata"
# nothing in the public library folders, nothing from the build tree or for developers
grep -E '^/usr/lib/[^/]+\.so|^/usr/lib/[^/]+-linux-gnu/|^/usr/include/|\.a$|/cmake/' "$work/files" \
  && fail "the package holds the files above, which are not the suite's to give out"
grep -qF "the Form programs maintainers" "$root/usr/share/doc/form-programs/copyright" || fail "copyright holder"
grep -qF "MIT License" "$root/usr/share/doc/form-programs/copyright" || fail "the licence"
zcat "$root/usr/share/doc/form-programs/changelog.gz" | head -n1 | grep -q "^form-programs ($version)" \
  || fail "the changelog's first entry is not this version"
# stripped: no symbol table or debugging information left in any binary
while IFS= read -r -d '' f; do
  if readelf -h "$f" >/dev/null 2>&1; then
    readelf -S "$f" | grep -qE '\.symtab|\.debug_info' && fail "$f is not stripped"
  fi
done < <(find "$root/usr/bin" "$root/usr/lib" -type f -print0)
size=$(du -sk "$root/usr" | cut -f1)
echo "package $(basename "$deb"): $programs programs, $(wc -l <"$work/files") entries, $size KiB installed"
