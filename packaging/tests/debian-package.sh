#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its control data and contents, has lintian
# find neither error nor warning in it, checks that apt can satisfy its dependencies here, installs it with dpkg into an empty root and starts
# the program from there under Xvfb.
# Usage: debian-package.sh BUILD-FOLDER
set -euo pipefail
if [ -z "${STAKKATO_XVFB:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" env STAKKATO_XVFB=1 "$0" "$@"
fi
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/start-check.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >/dev/null)
deb=$(ls "$tmp"/out/stakkato_*.deb)
[ -f "$deb" ] || fail "no package was made"

info=$(dpkg-deb -I "$deb")
for field in "Package: stakkato" "Section: games" "Depends: .*libqt6widgets6" \
    "Depends: .*libqt6core6" "Depends: .*fonts-dejavu-core" "Depends: .*qt6-qpa-plugins" \
    "Recommends: .*qt6-translations-l10n"; do
    grep -q "^ *$field" <<<"$info" || fail "control data lacks '$field'"
done
grep -q "^ *Depends: .*libsdl2-2.0-0" <<<"$info" || fail "control data lacks SDL2 (loaded, not linked)"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/stakkato ./usr/share/stakkato/stakkato.ini \
    ./usr/share/doc/stakkato/copyright ./usr/share/doc/stakkato/changelog.gz \
    ./usr/share/man/man6/stakkato.6.gz ./usr/share/stakkato/ReadMe.txt \
    ./usr/share/stakkato/Languages/LiesMich.txt \
    ./usr/share/applications/io.github.stakkato.Stakkato.desktop \
    ./usr/share/metainfo/io.github.stakkato.Stakkato.metainfo.xml \
    ./usr/share/mime/packages/io.github.stakkato.Stakkato-replay.xml \
    ./usr/share/icons/hicolor/256x256/apps/io.github.stakkato.Stakkato.png; do
    grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
grep -q " ./usr/lib/games/stakkato/libstakkato_sound.so\$" <<<"$contents" || fail "the package lacks the sound library"
! grep -q " ./usr/bin/" <<<"$contents" || fail "a games package puts nothing in /usr/bin"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/io.github.stakkato.Stakkato.desktop |
    grep -q "^Exec=/usr/games/stakkato " || fail "the desktop file does not start /usr/games/stakkato"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/io.github.stakkato.Stakkato.desktop |
    grep -q "^MimeType=.*application/x-stakkato-replay;" ||
    fail "the desktop file does not open replay files"
echo "ok   - $(basename "$deb"): control data and contents"

# Debian's own package checker: no error and no warning.
lintian --fail-on error,warning "$deb" \
    >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log"; fail "lintian finds faults in the package"; }
echo "ok   - lintian finds no error and no warning"

# apt resolves the dependencies against the system's package lists (when it has any).
if compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
    apt-get -s -qq install "$deb" >"$tmp/apt.log" 2>&1 ||
        { cat "$tmp/apt.log"; fail "apt cannot satisfy the package's dependencies"; }
    echo "ok   - apt can install it with its dependencies"
fi

# dpkg installs it into an empty root; the libraries it needs come from this system.
root=$tmp/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-script-chrootless --log=/dev/null -i "$deb" \
    >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; fail "dpkg could not install the package"; }
dpkg --root="$root" -s stakkato | grep -q "^Status: install ok installed" ||
    fail "dpkg does not list the package as installed"
check_installed_start "$root" /usr games
