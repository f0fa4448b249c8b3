#!/bin/bash
# Starts the program under Xvfb with one kind of hostile settings or score file and tells how
# long the window took to show (and the score table to open, for the score files) and the
# program's peak memory. Usage: hostile_settings.sh <program> <case>, the cases:
#   keys      boot.ini with a 10 MB [Keys] value
#   headers   boot.ini of section headers, just under 16 MB
#   scores30  scores.ini of 30 entries with names of 100,000 combining marks (about 6 MB)
#   scores3   the same with 3 entries (about 600 KB, under the settings file's limit)
#   none      no settings file (the reference)
set -euo pipefail
if [ -z "${HOSTILE_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env HOSTILE_DISPLAY=1 "$0" "$@"
fi
exe=$(realpath "$1")
case_name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/Stakkato"

python3 - "$XDG_CONFIG_HOME/Stakkato" "$case_name" <<'PY'
import sys, zlib
folder, case = sys.argv[1], sys.argv[2]
def entry(name, score):
    # The score table's check value: CRC-32 from its seed over the entry's fields.
    fields = "%d\n%d\n%d\n%d\n%s\n%s" % (0, score, score // 100, 3, "2026-12-15T22:46:37", name)
    check = zlib.crc32(fields.encode("utf-8"), 0x53434F52)
    return "%d,%d,%d,%s,%08x,%s" % (score, score // 100, 3, "2026-12-15T22:46:37", check, name)
if case == "keys":
    open(folder + "/boot.ini", "w").write("[Keys]\nLeft=" + "A " * (5 * 1024 * 1024) + "\n")
elif case == "headers":
    with open(folder + "/boot.ini", "w") as f:
        size, i = 0, 0
        while size < 16 * 1024 * 1024 - 64:
            line = "[S%d]\n" % i
            f.write(line)
            size += len(line)
            i += 1
elif case.startswith("scores"):
    count = int(case[len("scores"):])
    lines = ["Entry%d=%s" % (i + 1, entry("A" + "\u0301" * 100000, 5000 - i)) for i in range(count)]
    open(folder + "/scores.ini", "w", encoding="utf-8-sig").write("[Scores1]\n" + "\n".join(lines) + "\n")
PY

now() { date +%s.%N; }
/usr/bin/time -v -o "$work/time" "$exe" &
pid=$!
started=$(now)
wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Stakkato$' | head -n 1)
shown=$(now)
echo "window shown after $(echo "$shown - $started" | bc) s"
if [[ $case_name == scores* ]]; then
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 0.5
    asked=$(now)
    xdotool key --window "$wid" ctrl+h
    timeout 120 xdotool search --sync --onlyvisible --name '^Best scores$' >/dev/null
    # The table is filled before the dialog shows; a frozen window answers no further request.
    timeout 120 xdotool getwindowname "$wid" >/dev/null
    echo "score table shown after $(echo "$(now) - $asked" | bc) s"
fi
sleep 0.5
child=$(pgrep -P "$pid" || echo "$pid")
kill -TERM "$child"
wait "$pid" || true
grep -E "Elapsed|Maximum resident" "$work/time"
