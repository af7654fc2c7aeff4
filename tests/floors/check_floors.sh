#!/usr/bin/env bash
# The floors of src/, checked from the includes: a file may include its own folder and
# the folders on floors below it, never one above. The models (the files that compute
# or hold data with no screen) may include only the console's pure parts and other
# models, whichever folder holds them (the load book keeps LoadSheets). The chronograph
# files' reader uses the console's pure parts alone, no other model. Prints each
# include that climbs and exits 1 when there is one.
set -euo pipefail
src=${1:-$(dirname "$0")/../../src}

# Folder floors, bottom up. karvello-print's folder sits beside the screens, on the console.
declare -A floor=([console]=0 [book]=1 [chrono]=1 [print]=1 [ui]=2
                  [load]=3 [convert]=3 [tables]=3 [labels]=3 [cli]=4 [shell]=5)

# The files with no screen, and the console headers they may use.
model_files='^(load/(estimate|load_sheet|powder_indication|report_clock)|tables/[a-z_]+_table|book/[a-z_]+)\.(h|cpp)$'
pure_headers='^console/(checked_math|cp437|failure|number_text)\.h$'
core_only='^chrono/'

status=0
while IFS= read -r path; do
  file=${path#"$src"/}
  folder=${file%%/*}
  [[ -v floor[$folder] ]] || { echo "$file: folder '$folder' has no floor in $0"; status=1; continue; }
  while IFS= read -r included; do
    # A bare name is a file of the same folder.
    [[ $included == */* ]] || included="$folder/$included"
    target=${included%%/*}
    [[ -v floor[$target] ]] || continue
    if [[ $file =~ $core_only ]] && [[ $target != "$folder" ]] && ! [[ $included =~ $pure_headers ]]; then
      echo "$file includes $included: the chronograph files' reader uses only the console's pure parts"
      status=1
    elif [[ $file =~ $model_files && $included =~ $model_files ]]; then
      continue
    elif [[ $target != "$folder" ]] && ((floor[$target] >= floor[$folder])); then
      echo "$file includes $included: $target is not below $folder"
      status=1
    elif [[ $file =~ $model_files ]] && ! [[ $included =~ $model_files || $included =~ $pure_headers ]]; then
      echo "$file includes $included: a model uses only the console's pure parts and other models"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$path")
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)
exit "$status"
