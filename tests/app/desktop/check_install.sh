#!/usr/bin/env bash
# Installs the build into a scratch prefix as `cmake --install` would for a
# user, then checks what landed: the program and bmptool, a desktop entry
# that desktop-file-validate accepts and that names the program and the
# types it opens (BMP, PNG, ICO), the icon as PNG files of the theme's four
# sizes, the AppStream metainfo that `appstreamcli validate` accepts, and
# the man pages.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/ralmina" ] || fail "no bin/ralmina"
[ -x "$prefix/bin/bmptool" ] || fail "no bin/bmptool"
entry="$prefix/share/applications/ralmina.desktop"
[ -f "$entry" ] || fail "no desktop entry"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/deps.sh installs it)"
desktop-file-validate "$entry"
for line in 'Exec=ralmina %f' 'Icon=ralmina' 'MimeType=image/bmp;image/x-bmp;image/png;image/vnd.microsoft.icon;image/x-icon;' \
            'Categories=Graphics;2DGraphics;RasterGraphics;' 'GenericName[ru]=Редактор пиктограмм'; do
  grep -qxF "$line" "$entry" || fail "the entry lacks: $line"
done
for size in 16 32 48 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/ralmina.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  # The PNG signature, then the IHDR width and height as 4-byte big-endian numbers.
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}"
done
metainfo="$prefix/share/metainfo/org.ralmina.Ralmina.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (scripts/deps.sh installs it)"
appstreamcli validate --no-net "$metainfo" >/dev/null || { appstreamcli validate --no-net "$metainfo"; fail "metainfo refused"; }
grep -qF '<launchable type="desktop-id">ralmina.desktop</launchable>' "$metainfo" || fail "metainfo names no desktop entry"
for lang in '<summary>' '<summary xml:lang="ru">'; do
  grep -qF "$lang" "$metainfo" || fail "metainfo lacks $lang"
done
man="$prefix/share/man/man1/ralmina.1"
[ -f "$man" ] || fail "no man page"
grep -q '^\.TH RALMINA 1' "$man" || fail "$man has no title line"
grep -q '^\.TH BMPTOOL 1' "$prefix/share/man/man1/bmptool.1" || fail "no bmptool man page"
echo "installed and checked under $prefix"
