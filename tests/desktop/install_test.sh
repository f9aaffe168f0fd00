#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` of a built tree: the game, the hicolor icons, a menu entry that validates and
# whose program line launches the installed game, and AppStream metadata that validates beside it, into a prefix with blanks and shell characters, and
# the same staged with DESTDIR for packaging.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Into an awkward prefix.
prefix="$work/my games \$HOME 100% \"x\""
cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/org.example.landlord.desktop"
[[ -x "$prefix/bin/landlord" ]] || fail "no executable game in bin"
for icon in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
  [[ -s "$prefix/share/icons/hicolor/$icon/apps/landlord.png" ]] || fail "no $icon icon"
done
[[ -s "$prefix/share/icons/hicolor/scalable/apps/landlord.svg" ]] || fail "no scalable icon"
[[ -f "$entry" ]] || fail "no menu entry"
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$entry" 2>&1) || fail "entry does not validate: $out"
  [[ -z "$out" ]] || fail "validator complains: $out"
fi
grep -qx 'Icon=landlord' "$entry" || fail "entry does not name the installed icon"
metainfo="$prefix/share/metainfo/org.example.landlord.metainfo.xml"
[[ -f "$metainfo" ]] || fail "no AppStream metadata"
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "metadata does not validate: $out"
fi

# The entry's program line reaches the installed program: put a probe in its place and let
# a desktop launcher run the entry.
if command -v gio >/dev/null; then
  printf '#!/bin/sh\n: > "%s/ran"\n' "$work" > "$prefix/bin/landlord"
  gio launch "$entry" || fail "gio cannot launch the entry"
  for _ in $(seq 100); do [[ -e "$work/ran" ]] && break; sleep 0.05; done
  [[ -e "$work/ran" ]] || fail "launching the entry did not run the installed program"
fi

# Staged for a package: files under DESTDIR, paths as the final prefix.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
staged="$work/stage/usr/share/applications/org.example.landlord.desktop"
[[ -x "$work/stage/usr/bin/landlord" ]] || fail "DESTDIR install lacks the game"
grep -qx 'Exec="/usr/bin/landlord"' "$staged" || fail "staged entry names $(grep ^Exec= "$staged")"
echo "install test passed"
