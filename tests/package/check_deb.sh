#!/usr/bin/env bash
# Makes the Debian package of the build folder $1, unpacks it into a
# temporary root and checks what it holds and declares; lintian must report
# no error.
build=$1
source "$(dirname "$0")/checkpackage.sh"

make_package DEB 'tessivar_*.deb'
deb=$package

dpkg-deb -x "$deb" "$work/root"
expected="./usr/bin/tessivar
./usr/bin/tessivar-cli
./usr/share/applications/tessivar.desktop
./usr/share/doc/tessivar/changelog.gz
./usr/share/doc/tessivar/copyright
./usr/share/icons/hicolor/16x16/apps/tessivar.png
./usr/share/icons/hicolor/32x32/apps/tessivar.png"
found=$(cd "$work/root" && find . -type f | LC_ALL=C sort)
[ "$found" = "$expected" ] || fail "holds other files than expected:
$found"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libstdc++6 libc6; do
    [[ $depends == *"$library"* ]] || fail "does not depend on $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tessivar ] || fail "wrong package name"

lintian --fail-on error "$deb" 2>/dev/null || fail "lintian reports errors"
