#!/usr/bin/env bash
# deploy-windows.sh FOLDER QT_PREFIX
# Puts beside kerudo.exe in FOLDER what it needs to run on Windows: Qt's
# plugins (platform, style, SQLite driver, image formats, audio) and every DLL
# the executables and plugins import, found in Qt's bin/ and the MinGW
# runtime (libstdc++, libgcc, winpthread). DLLs of Windows itself are left
# out; they are the ones found nowhere here.
set -euo pipefail

folder=$1
qt=$2
mingw=x86_64-w64-mingw32
search=("$qt/bin" "/usr/lib/gcc/$mingw/12-posix" "/usr/$mingw/lib")

for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll sqldrivers/qsqlite.dll \
              imageformats/qico.dll imageformats/qjpeg.dll imageformats/qgif.dll \
              audio/qtaudio_windows.dll; do
  mkdir -p "$folder/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$folder/$plugin"
done

imports() { "$mingw-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }

declare -A seen=()
queue=()
while IFS= read -r -d '' binary; do queue+=("$binary"); done \
  < <(find "$folder" -name '*.exe' -print0 -o -name '*.dll' -print0)
while (( ${#queue[@]} > 0 )); do
  binary=${queue[0]}
  queue=("${queue[@]:1}")
  while IFS= read -r dll; do
    key=${dll,,}
    [[ -n ${seen[$key]:-} ]] && continue
    seen[$key]=1
    [[ -e $folder/$dll ]] && continue
    for dir in "${search[@]}"; do
      if [[ -f $dir/$dll ]]; then
        cp "$dir/$dll" "$folder/$dll"
        queue+=("$folder/$dll")
        break
      fi
    done
  done < <(imports "$binary" | tr -d '\r')
done

# Nothing of the build machine's: no debugging symbols, no import libraries.
find "$folder" \( -name '*.a' -o -name '*.dll.a' \) -delete
"$mingw-strip" --strip-unneeded "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll 2>/dev/null || true
