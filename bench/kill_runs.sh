#!/bin/bash
# Kills writes of the program at random moments with SIGKILL and counts what a crash
# would leave: torn target files and hidden files beside the target that the next
# complete run does not remove. Both counts must be 0.
#   bench/kill_runs.sh BUILD_DIR SAMPLE_DIR WORK_DIR [KILLS]
# SAMPLE_DIR holds elements.data and path.data (bench/make_sample_data); WORK_DIR is
# emptied. Each series: one complete run for the reference, then KILLS times a run
# killed after a random time between 0 and 1.2 x the duration of a complete run,
# followed by one complete run.
set -u
[ $# -ge 3 ] || { echo "usage: $0 BUILD_DIR SAMPLE_DIR WORK_DIR [KILLS]" >&2; exit 2; }
replace=$1/bench/replace_once
sample=$2
work=$3
kills=${4:-200}
rm -rf "$work" && mkdir -p "$work/gen" "$work/ini" || exit 1

now_ms() { echo $(($(date +%s%N) / 1000000)); }
digest() { sha256sum <"$1" | cut -d' ' -f1; }
hidden_beside() { find "$(dirname "$1")" -maxdepth 1 -name ".$(basename "$1").*" | wc -l; }

# series NAME TARGET: the commands in the arrays run_a and run_b write two known
# contents of the target; they alternate, so that a killed run replaces one by the
# other. Run straight from the arrays, so that $! is the writer itself, not a shell.
series() {
    local name=$1 target=$2
    "${run_b[@]}" || { echo "$name: the run fails" >&2; exit 1; }
    local digest_b
    digest_b=$(digest "$target")
    local start
    start=$(now_ms)
    "${run_a[@]}" || exit 1
    local duration=$(($(now_ms) - start))
    local digest_a
    digest_a=$(digest "$target")
    local torn=0 killed=0 made_by_kills=0 runs_leaving_files=0 size
    size=$(stat -c %s "$target")
    for ((i = 1; i <= kills; ++i)); do
        local command=("${run_a[@]}")
        ((i % 2)) && command=("${run_b[@]}")
        local before
        before=$(hidden_beside "$target")
        "${command[@]}" &
        local pid=$!
        sleep "$(awk -v d="$duration" -v r="$RANDOM" 'BEGIN { printf "%.3f", d * 1.2 * r / 32768 / 1000 }')"
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        [ $? -eq 137 ] && ((++killed))
        local now after
        now=$(digest "$target")
        [ "$now" = "$digest_a" ] || [ "$now" = "$digest_b" ] || ((++torn))
        after=$(hidden_beside "$target")
        ((after > before)) && made_by_kills=$((made_by_kills + after - before))
        "${command[@]}" || exit 1
        now=$(digest "$target")
        [ "$now" = "$digest_a" ] || [ "$now" = "$digest_b" ] || ((++torn))
        (($(hidden_beside "$target") > 0)) && ((++runs_leaving_files))
    done
    local left left_bytes
    left=$(hidden_beside "$target")
    left_bytes=$(find "$(dirname "$target")" -maxdepth 1 -name ".$(basename "$target").*" -printf '%s\n' |
        awk '{ s += $1 } END { print s + 0 }')
    echo "$name: target $size bytes, complete run $duration ms; $kills kills, $killed before the run ended;" \
        "torn targets $torn; hidden files made by the kills $made_by_kills;" \
        "complete runs after which hidden files remained $runs_leaving_files; at the end $left ($left_bytes bytes)"
}

run_a=("$replace" generate "$sample/elements.data" "$sample/path.data" "$work/gen")
run_b=("${run_a[@]}")
series generation "$work/gen/items_ext.txt"

# A settings file of some megabytes, so that its write takes long enough to be hit.
{
    printf '\xEF\xBB\xBF[Options]\r\nElementFile=\r\nPathFile=/games/path.data\r\n\r\n[Notes]\r\n'
    for ((i = 0; i < 100000; ++i)); do printf 'Note%06d=%s\r\n' "$i" "a note that makes the settings file large"; done
    printf '\r\n'
} >"$work/ini/ScrivelOrvo.ini"
run_a=("$replace" settings "$work/ini/ScrivelOrvo.ini" /games/A/elements.data)
run_b=("$replace" settings "$work/ini/ScrivelOrvo.ini" /games/B/elements.data)
series settings "$work/ini/ScrivelOrvo.ini"
