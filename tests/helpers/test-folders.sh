#!/usr/bin/env bash
# The suite's own temporary folder, with its runtime folder inside (TestFolders.cmake).
#   test-folders.sh make FOLDER   makes them empty, before the first test
#   test-folders.sh check FOLDER  fails where the tests left runtime folders of their own
#                                 making there, then removes FOLDER
# A process that finds no runtime folder makes one in the temporary folder (PulseAudio's
# client a new pulse-* each time, Qt a runtime-* one) and leaves it behind: a test that
# started anything without the runtime folder it was given shows here.
set -euo pipefail
folder=$2
case $1 in
make)
    rm -rf "$folder"
    mkdir -m 700 "$folder" "$folder/runtime"
    ;;
check)
    [ -d "$folder/runtime" ] || { echo "no test folders at $folder"; exit 1; }
    left=$(find "$folder" -mindepth 1 -maxdepth 1 -type d \( -name 'pulse-*' -o -name 'runtime-*' \))
    rm -rf "$folder"
    if [ -n "$left" ]; then
        echo "The tests left $(echo "$left" | wc -l) runtime folders behind:"
        echo "$left" | head -n 5
        exit 1
    fi
    echo "No runtime folders left behind"
    ;;
esac
