#!/usr/bin/env bash
# The installed tree and the Debian package, tried as a user would:
#   install-test.sh install BUILD   cmake --install into a temporary prefix
#   install-test.sh package BUILD   cpack's .deb unpacked into a temporary root
# then the desktop entry and metadata validate, every icon size is there, and
# the installed program reads its own assets and plays a headless run cleanly.
set -euo pipefail
mode=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app=org.quenzrun.Quenz

fail() { echo "install-test: $*" >&2; exit 1; }

case "$mode" in
  install)
    cmake --install "$build" --prefix "$work/prefix" >/dev/null
    prefix=$work/prefix
    ;;
  package)
    (cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
    deb=$(ls "$work"/out/quenz_*.deb)
    dpkg-deb --field "$deb" Depends | grep -q 'libsdl2' || fail "the package does not depend on SDL2"
    dpkg-deb -x "$deb" "$work/root"
    prefix=$work/root/usr
    ;;
  *) fail "unknown mode $mode" ;;
esac

desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >/dev/null
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
done

version=$("$prefix/bin/quenz" --version)
grep -qx "assets: $prefix/share/quenz" <<<"$version" || fail "the installed program reads other assets: $version"

summary=$(cd "$work" && "$prefix/bin/quenz" --headless --frames 240 --data "$work/data" | tail -n 1)
grep -q ' errors=0' <<<"$summary" || fail "the installed program's run logged errors: $summary"
echo "install-test $mode: ok ($summary)"
