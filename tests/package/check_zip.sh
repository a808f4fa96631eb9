#!/usr/bin/env bash
# check_zip.sh BUILD SOURCE: makes the Windows ZIP of the build folder BUILD,
# unpacks it into a temporary folder, checks what it holds and that the
# program loads no DLL but Windows' own, then runs the unpacked program under
# Wine on the demo library of SOURCE/examples.
build=$1
source_root=$2
source "$(dirname "$0")/checkpackage.sh"

make_package ZIP 'tessivar-cli-*-windows-x64.zip'
unzip -q "$package" -d "$work/root"

folder=$(basename "$package" .zip)
expected="./$folder/COPYRIGHT.txt
./$folder/README.txt
./$folder/tessivar-cli.exe"
found=$(cd "$work/root" && find . -type f | LC_ALL=C sort)
[ "$found" = "$expected" ] || fail "holds other files than expected:
$found"

# Every DLL the program imports is a part of Windows: nothing must ship beside it.
program=$work/root/$folder/tessivar-cli.exe
x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' | while read -r dll; do
    case "${dll,,}" in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | shell32.dll | ole32.dll) ;;
    *) fail "imports $dll, which is no part of Windows and is not in the ZIP" ;;
    esac
done

# The demo link file with the examples folder put in, as Wine names it (Z: is "/").
root="Z:$(echo "$source_root/examples" | tr / '\\')"
lower=$(echo "$root" | tr 'A-Z' 'a-z')
sed -e "s|@ROOT@|${root//\\/\\\\}|g" -e "s|@root@|${lower//\\/\\\\}|g" \
    "$source_root/examples/demo.lst.in" >"$work/demo.lst"
list="Z:$(echo "$work/demo.lst" | tr / '\\')"

status=0
"$source_root/scripts/wine-run.sh" "$build" "$program" check "$list" >"$work/out.txt" || status=$?
[ "$status" -eq 1 ] || fail "check of the demo list ended with $status, not 1 (one file is missing)"
# The output is CP932, as the Windows console shows it.
iconv -f CP932 -t UTF-8 "$work/out.txt" >"$work/out-utf8.txt" || fail "the output is no CP932 text"
grep -q $'^missing\t.*\\\\PARTS\\\\O3000.NC' "$work/out-utf8.txt" || fail "O3000.NC is not reported missing:
$(cat "$work/out-utf8.txt")"
grep -q $'^found\t.*\\\\PARTS\\\\ソフト\\\\O1000.NC' "$work/out-utf8.txt" ||
    fail "the program in the folder ソフト is not found:
$(cat "$work/out-utf8.txt")"
[ "$(grep -c $'^found\t' "$work/out-utf8.txt")" -eq 11 ] || fail "not 11 files found:
$(cat "$work/out-utf8.txt")"
