#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of a built tree, as a user gets it: cpack makes it into a scratch folder, dpkg -x
# unpacks it into a scratch root, and there the programs start (--version, no display needed), the
# menu entry and the AppStream metadata validate and name each other, the manual pages render, and
# the control fields name the computed library dependencies and the fonts. lintian, when installed,
# finds no error.
# Usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

step "cpack makes landlord_<version>_<arch>.deb"
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/out/landlord_${version}-1_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || fail "no $(basename "$deb") among: $(ls "$work/out")"

step "control fields"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-arphic-uming fonts-arphic-ukai qt6-translations-l10n libqt6widgets6 libc6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[[ $(dpkg-deb -f "$deb" Package) == landlord && $(dpkg-deb -f "$deb" Version) == "$version-1" ]] ||
  fail "package $(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Version)"
[[ -n $(dpkg-deb -f "$deb" Description | sed -n 2p) ]] || fail "no extended description"

step "unpacked: everything under /usr, the programs start"
root="$work/root"
dpkg -x "$deb" "$root"
[[ $(ls "$root") == usr ]] || fail "files outside /usr: $(ls "$root")"
game=$(find "$root/usr" -path '*/landlord' -type f -perm -u+x | head -1)
[[ -n "$game" ]] || fail "no landlord program in the package"
bindir=$(dirname "$game")
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version) || fail "landlord --version failed"
[[ $out == "landlord $version" ]] || fail "landlord --version printed '$out'"
out=$("$bindir/landlord-sim" --version) || fail "landlord-sim --version failed"
[[ $out == "landlord-sim $version" ]] || fail "landlord-sim --version printed '$out'"

step "menu entry and metadata"
id=org.example.landlord
entry="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
out=$(desktop-file-validate "$entry" 2>&1) || fail "menu entry does not validate: $out"
[[ -z "$out" ]] || fail "desktop-file-validate: $out"
grep -qx "Exec=\"/usr/${bindir#"$root/usr/"}/landlord\"" "$entry" || fail "entry runs $(grep ^Exec= "$entry")"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]] || fail "the entry's icon $icon is not in the package"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "metadata does not validate: $out"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metadata launches another entry"

step "manual pages and the documents Debian wants"
for page in landlord landlord-sim; do
  file="$root/usr/share/man/man6/$page.6.gz"
  [[ -f "$file" ]] || fail "no manual page $page(6)"
  if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || fail "$page(6): $warnings"
  fi
done
for document in copyright changelog.Debian.gz; do
  [[ -s "$root/usr/share/doc/landlord/$document" ]] || fail "no /usr/share/doc/landlord/$document"
done
gzip -t "$root/usr/share/doc/landlord/changelog.Debian.gz" || fail "the changelog is no gzip file"

if command -v lintian >/dev/null; then
  step "lintian"
  # A tree built for a home or /usr/local install has its programs in bin, where section games wants
  # /usr/games; scripts/package builds the package's own tree with games.
  suppress=()
  [[ $bindir == "$root/usr/bin" ]] && suppress=(--suppress-tags package-section-games-but-contains-no-game)
  lintian "${suppress[@]}" "$deb" >"$work/lintian.log" 2>&1 || true
  if grep -q '^E:' "$work/lintian.log"; then
    cat "$work/lintian.log" >&2
    fail "lintian reports errors"
  fi
fi
echo "package test passed"
