# Sourced by the scripts that run the cross build's tests under Wine, from the
# repository's root with $cross naming the cross build folder. Exports where
# the test programs find Qt's DLLs and plugins and the MinGW runtime (they
# are not copied beside every test), the Wine prefix the emulator
# (wine-run.sh) runs them in, and the UTF-8 locale that Chinese file names
# need in Wine's environment.
wine_tests_qt=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$cross/CMakeCache.txt")
wine_tests_windows_path() { printf 'Z:%s' "${1//\//\\}"; }
export KERUDO_WINE_PATH="$(wine_tests_windows_path "$wine_tests_qt/bin");$(wine_tests_windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(wine_tests_windows_path /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH=$(wine_tests_windows_path "$wine_tests_qt/plugins")
export KERUDO_WINE_PREFIX=$PWD/$cross/wine/prefix
export LC_ALL=C.UTF-8 LANG=C.UTF-8

# Ends every wineserver of the prefix and of its time-zone copies.
wine_tests_stop() {
  local prefix
  for prefix in "$KERUDO_WINE_PREFIX" "$KERUDO_WINE_PREFIX"-tz-*; do
    [[ -d $prefix ]] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  done
}
