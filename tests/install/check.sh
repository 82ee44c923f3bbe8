#!/usr/bin/env bash
# Checks of the installed program and of its Debian package.
#   check.sh CASE BUILD_DIR ROOT APP_ID PROGRAM
# tree installs the build into ROOT (DESTDIR, prefix /usr); desktop-entry and
# metainfo check that tree; package builds the .deb with CPack in a scratch
# directory, unpacks it and starts its program.
set -euo pipefail
here=$(dirname "$0")
case_name=$1 build=$2 root=$3 app_id=$4 program=$5

calculator="Quendris Talvento V4"
desktop_rel=usr/share/applications/$app_id.desktop
icon_rel=usr/share/icons/hicolor/48x48/apps/$app_id.png
metainfo_rel=usr/share/metainfo/$app_id.metainfo.xml

fail() { echo "FAIL: $*" >&2; exit 1; }

# entry_key FILE KEY: the untranslated value of KEY in the [Desktop Entry] group.
entry_key() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1"
}

# expect_tree DIR: the files every installation has, under DIR.
expect_tree() {
  local dir=$1 rel
  for rel in "usr/bin/$program" "$desktop_rel" "$icon_rel" "$metainfo_rel"; do
    [ -f "$dir/$rel" ] || fail "missing $rel in $dir: $(cd "$dir" && find . -type f | sort)"
  done
  [ -x "$dir/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
  file -b "$dir/$icon_rel" | grep -q '^PNG image data, 48 x 48,' \
    || fail "the hicolor 48x48 icon is $(file -b "$dir/$icon_rel")"
}

case "$case_name" in
tree)
  rm -rf "$root"
  DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
  expect_tree "$root"
  # The program takes every library from the system's search path: neither
  # a build directory nor a place beside itself.
  if readelf -d "$root/usr/bin/$program" | grep -E 'R(UN)?PATH'; then
    fail "the installed program keeps a run path"
  fi
  ;;
desktop-entry)
  entry=$root/$desktop_rel
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $desktop_rel"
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
  grep -q '^Categories=.*Office;' "$entry" && grep -q '^Categories=.*Calculator;' "$entry" \
    || fail "categories: $(entry_key "$entry" Categories)"
  ;;
metainfo)
  appstreamcli validate --no-net "$root/$metainfo_rel" || fail "appstreamcli rejects $metainfo_rel"
  # The tree as a whole: the launchable names an installed desktop entry.
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$root/$metainfo_rel" \
    || fail "the metainfo does not launch $app_id.desktop"
  ;;
package)
  . "$here/../e2e/xsession.sh"
  out=$x_tmp/cpack
  cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$x_tmp/cpack.log" 2>&1 \
    || { cat "$x_tmp/cpack.log"; fail "cpack failed"; }
  debs=("$out"/*.deb)
  [ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
  deb=${debs[0]}
  [ "$(dpkg-deb -f "$deb" Package)" = rechner ] || fail "package name $(dpkg-deb -f "$deb" Package)"
  # Computed by dpkg-shlibdeps from the program: the libraries it links,
  # with the versions of their symbols.
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  for library in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libstdc++6; do
    [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
  done
  [[ "$depends" == *"libc6 (>= "* ]] || fail "Depends has no versioned libc6, not from shlibdeps: $depends"

  unpacked=$x_tmp/root
  dpkg-deb -x "$deb" "$unpacked"
  expect_tree "$unpacked"
  desktop-file-validate "$unpacked/$desktop_rel"
  # Nothing outside /usr, and nothing else in it.
  extra=$(cd "$unpacked" && find . -type f | sort | grep -v -x -e "./usr/bin/$program" \
    -e "./$desktop_rel" -e "./$icon_rel" -e "./$metainfo_rel" || true)
  [ -z "$extra" ] || fail "unexpected files in the package: $extra"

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
