#!/usr/bin/env bash
# Checks of the installed program and of its Debian package.
#   check.sh CASE BUILD_DIR ROOT APP_ID PROGRAM
# tree installs the build into ROOT (DESTDIR, prefix /usr); desktop-entry and
# metainfo check that tree; package builds the Debian packages with
# dpkg-buildpackage (tools/build-package) in a scratch directory, has lintian
# check them, unpacks the program's, composes a software catalogue from it and
# starts its program.
set -euo pipefail
here=$(dirname "$0")
case_name=$1 build=$2 root=$3 app_id=$4 program=$5

calculator="Quendris Talvento V4"
desktop_rel=usr/share/applications/$app_id.desktop
icon_rel=usr/share/icons/hicolor/48x48/apps/$app_id.png
metainfo_rel=usr/share/metainfo/$app_id.metainfo.xml
icon_sizes=(48 64 128 256)
doc_rel=usr/share/doc/rechner
# Everything an installation has; the program first. The package has the
# manual page compressed, and debhelper's copyright file and change log.
installed=("usr/bin/$program" "$desktop_rel" "$metainfo_rel" "usr/share/man/man1/$program.1"
  "$doc_rel/screenshots/berechnet.png" "$doc_rel/screenshots/beide-fenster.png")
for size in "${icon_sizes[@]}"; do
  installed+=("usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
packaged=("${installed[@]/%$program.1/$program.1.gz}" "$doc_rel/copyright" "$doc_rel/changelog.gz")

fail() { echo "FAIL: $*" >&2; exit 1; }

# entry_key FILE KEY: the untranslated value of KEY in the [Desktop Entry] group.
entry_key() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1"
}

# expect_tree DIR FILE...: the files given, under DIR.
expect_tree() {
  local dir=$1 rel
  shift
  for rel in "$@"; do
    [ -f "$dir/$rel" ] || fail "missing $rel in $dir: $(cd "$dir" && find . -type f | sort)"
  done
  [ -x "$dir/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
  local size icon
  for size in "${icon_sizes[@]}"; do
    icon=$dir/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," \
      || fail "the hicolor ${size}x$size icon is $(file -b "$icon")"
  done
  # The manual page as man reads it: no complaints from groff, and it says
  # that there are no options.
  local page warnings
  local manual
  manual=$(compgen -G "$dir/usr/share/man/man1/$program.1*")
  page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual") \
    || fail "man cannot read the manual page"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about the manual page: $warnings"
  grep -q '^OPTIONEN' <<<"$page" && grep -Eq 'hat +keine +Optionen' <<<"$page" \
    || fail "the manual page does not say that there are no options"
}

# The screenshots the metainfo names are the ones installed, at the sizes it
# gives for them.
expect_screenshots() {
  local dir=$1 line url width height name count=0
  while read -r line; do
    width=$(sed -n 's/.*width="\([0-9]*\)".*/\1/p' <<<"$line")
    height=$(sed -n 's/.*height="\([0-9]*\)".*/\1/p' <<<"$line")
    url=$(sed -n 's/.*>\(https:[^<]*\)<.*/\1/p' <<<"$line")
    name=${url##*/}
    [ -f "$dir/$doc_rel/screenshots/$name" ] || fail "the screenshot $url is not installed"
    file -b "$dir/$doc_rel/screenshots/$name" | grep -q "^PNG image data, $width x $height," \
      || fail "$name is $(file -b "$dir/$doc_rel/screenshots/$name"), the metainfo says $width x $height"
    count=$((count + 1))
  done < <(grep '<image' "$dir/$metainfo_rel")
  [ "$count" -ge 1 ] || fail "the metainfo has no screenshot"
}

case "$case_name" in
tree)
  rm -rf "$root"
  DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
  expect_tree "$root" "${installed[@]}"
  # The program takes every library from the system's search path: neither
  # a build directory nor a place beside itself.
  if readelf -d "$root/usr/bin/$program" | grep -E 'R(UN)?PATH'; then
    fail "the installed program keeps a run path"
  fi
  ;;
desktop-entry)
  entry=$root/$desktop_rel
  hints=$(desktop-file-validate "$entry") || fail "desktop-file-validate rejects $desktop_rel: $hints"
  [ -z "$hints" ] || fail "desktop-file-validate: $hints"
  # Exec, Icon and StartupWMClass name what was installed and what the
  # program's windows carry (WM_CLASS "Rechner": checked on X in package).
  exec_line=$(entry_key "$entry" Exec)
  [ "${exec_line%% *}" = "$program" ] || fail "Exec=$exec_line does not start $program"
  [ -f "$root/usr/share/icons/hicolor/48x48/apps/$(entry_key "$entry" Icon).png" ] \
    || fail "Icon=$(entry_key "$entry" Icon) is not installed in hicolor"
  [ "$(entry_key "$entry" StartupWMClass)" = "$program" ] \
    || fail "StartupWMClass=$(entry_key "$entry" StartupWMClass), the windows' class is $program"
  # The task bar's label is the application title, as the window's own
  # class (StartupWMClass) and the program's file name are.
  grep -qx 'Name=Rechner' "$entry" || fail "the name is not the application title"
  grep -qx 'GenericName=Pflegegeld-Rechner' "$entry" || fail "no German generic name"
  # One main category, Utility, as the freedesktop menu's Calculator wants
  # (desktop-file-validate hints at Calculator without it, and at two main
  # categories, which list the program twice in a menu).
  [ "$(entry_key "$entry" Categories)" = "Utility;Calculator;" ] \
    || fail "categories: $(entry_key "$entry" Categories)"
  ;;
metainfo)
  appstreamcli validate --no-net "$root/$metainfo_rel" || fail "appstreamcli rejects $metainfo_rel"
  # The tree as a whole: the launchable names an installed desktop entry.
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$root/$metainfo_rel" \
    || fail "the metainfo does not launch $app_id.desktop"
  expect_screenshots "$root"
  ;;
package)
  . "$here/../e2e/xsession.sh"
  top=$(cd "$here/../.." && pwd)
  # Built without its tests: ctest runs them here already, and the package
  # build with its tests is tools/check-debian's (in clean systems). The
  # packages stay in the build directory, for tests/install/reproducible.sh
  # to compare a second build with.
  out=$build/package-deb
  DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$top/tools/build-package" "$out" -Pnocheck \
    >"$x_tmp/build-package.log" 2>&1 || { tail -n 60 "$x_tmp/build-package.log"; fail "tools/build-package failed"; }
  debs=("$out"/rechner_*.deb)
  [ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one rechner .deb, got: $(ls "$out")"
  deb=${debs[0]}
  [ -f "$(echo "$out"/rechner-dbgsym_*.deb)" ] || fail "no rechner-dbgsym package: $(ls "$out")"
  [ "$(dpkg-deb -f "$deb" Package)" = rechner ] || fail "package name $(dpkg-deb -f "$deb" Package)"
  # The package builds with what `make run` installs; what only its tests
  # need (<!nocheck>) is in [run] or [test]. Each alternative counts (a
  # release has the one or the other), with its release condition dropped.
  group_of() { sed -n '/^\['"$1"'\]/,/^\[/{/^[^[#]/{s/[[:space:]#@].*//;p}}' "$top/packages.txt"; }
  run_group=$(group_of run)
  test_group=$(group_of test)
  while read -r need profile; do
    [ -n "$need" ] && [ "$need" != debhelper-compat ] || continue
    if [ "$profile" = '<!nocheck>' ]; then
      grep -qx "$need" <<<"$run_group"$'\n'"$test_group" \
        || fail "debian/control's tests build with $need, which is in neither [run] nor [test] of packages.txt"
    else
      [ -z "$profile" ] || fail "debian/control: $need $profile, a build profile this check does not know"
      grep -qx "$need" <<<"$run_group" \
        || fail "debian/control builds with $need, which is not in packages.txt's [run]"
    fi
  done < <(sed -n '/^Build-Depends:/,/^[A-Z]/{s/^Build-Depends://;/^[A-Z]/d;p}' "$top/debian/control" |
    tr ',|' '\n\n' | sed 's/([^)]*)//g')
  # Computed by dpkg-shlibdeps from the program: the libraries it links,
  # with the versions of their symbols.
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  # The pictures and the icon are read by the image plugins of libqt6gui6.
  # Debian 13 renamed some libraries for the 64-bit time_t ("t64").
  for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", ${library}t64 "* ]] \
      || fail "Depends lacks $library: $depends"
  done
  [[ "$depends" == *"libc6 (>= "* ]] || fail "Depends has no versioned libc6, not from shlibdeps: $depends"
  # And what no library names: the windows' faces, the sans face of message
  # boxes and menus, Qt's German texts.
  for package in fonts-liberation fonts-dejavu-core qt6-translations-l10n; do
    [[ ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
  done
  # The package's version is the project's (a release bumps both).
  version=$(dpkg-deb -f "$deb" Version)
  project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  [ "$version" = "$project_version" ] || fail "the package is version $version, the project $project_version"
  changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./$doc_rel/changelog.gz" | gzip -dc)
  [[ "${changelog%%$'\n'*}" == "rechner ($version) "* ]] \
    || fail "the change log's newest entry is not version $version: ${changelog%%$'\n'*}"
  [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] \
    || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

  # Debian's own checks on both packages, pedantic ones included: any tag
  # but an informational one fails (infos are shown).
  lintian_status=0
  lintian_report=$(lintian --pedantic --info --display-info --fail-on error,warning,pedantic \
    "$out"/rechner_*.changes 2>&1) || lintian_status=$?
  grep -v '^running with root privileges' <<<"$lintian_report" || true
  [ "$lintian_status" = 0 ] || fail "lintian reports errors, warnings or pedantic tags (status $lintian_status)"
  echo "lintian: no errors, no warnings, no pedantic tags"

  unpacked=$x_tmp/root
  dpkg-deb -x "$deb" "$unpacked"
  expect_tree "$unpacked" "${packaged[@]}"
  desktop-file-validate "$unpacked/$desktop_rel"
  # Nothing outside /usr, and nothing else in it.
  extra=$(cd "$unpacked" && find . -type f | sort | grep -v -x -F -f <(printf './%s\n' "${packaged[@]}") || true)
  [ -z "$extra" ] || fail "unexpected files in the package: $extra"
  expect_screenshots "$unpacked"
  readelf -S "$unpacked/usr/bin/$program" | grep -q '\.comment' && fail "the program keeps a .comment section"

  # What a software centre's catalogue gets from the package: composed
  # without errors, one component with a cached icon of at least 64 x 64.
  catalogue=$x_tmp/catalogue
  appstreamcli compose --no-net --no-color --print-report=full --origin=rechner \
    --result-root="$catalogue" "$unpacked" || fail "appstreamcli compose failed"
  xml=$(zcat "$catalogue/usr/share/swcatalog/xml/rechner.xml.gz")
  grep -q "<id>$app_id</id>" <<<"$xml" || fail "the catalogue lists no $app_id: $xml"
  icon_name=$(sed -n 's|.*<icon type="cached" width="64" height="64">\([^<]*\)</icon>.*|\1|p' <<<"$xml" | head -n 1)
  [ -n "$icon_name" ] || fail "no 64x64 icon in the catalogue: $xml"
  # Found by the name the catalogue gives it: where compose caches it, under
  # which name, and in which format (PNG, JPEG XL from 1.2) differs.
  cached=$(find "$catalogue" -path "*/64x64/$icon_name" -type f | head -n 1)
  [ -n "$cached" ] || fail "no 64x64 icon $icon_name cached: $(cd "$catalogue" && find . -type f | sort)"
  [ "$(python3 "$here/image_size.py" "$cached")" = "64 x 64" ] \
    || fail "the cached icon is $(file -b "$cached"), $(python3 "$here/image_size.py" "$cached")"

  # The installed program with the system's Qt: started, its window mapped,
  # ended by SIGTERM with exit status 0.
  start_x
  env -u LD_LIBRARY_PATH "$unpacked/usr/bin/$program" >"$x_tmp/program.log" 2>&1 &
  program_pid=$!
  x_pids+=("$program_pid")
  id=$(wait_window "$calculator") || { cat "$x_tmp/program.log"; fail "no window"; }
  wm_class=$(xprop -id "$id" WM_CLASS)
  [[ "$wm_class" == *", \"$(entry_key "$unpacked/$desktop_rel" StartupWMClass)\"" ]] \
    || fail "WM_CLASS $wm_class does not match the desktop entry's StartupWMClass"
  kill -TERM "$program_pid"
  wait_exit "$program_pid" 10
  [ "$exit_status" = 0 ] || { cat "$x_tmp/program.log"; fail "SIGTERM ended the program with '$exit_status'"; }
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "ok: $case_name"
