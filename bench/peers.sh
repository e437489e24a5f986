#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The peers' start-up figures: the baseline window, Dust Deal and two other small desktop games
# from Debian, KMines and CuteMaze, started in turn, pinned to the same CPUs and interleaved, each
# timed to its first paint as the X server sees it (first_paint_on_x), with its peak resident
# memory at that moment. Every program is measured the same way, none of them changed.
#
#   peers.sh BENCH_FOLDER DUSTDEAL [ROUNDS]
#
# Runs on the X display given (DISPLAY), best with a session bus as a desktop has. The CPUs are
# the machine's last two unless PEERS_CPUS names others (as taskset -c takes them). Every
# program has the same new home folder, so none reads a player's settings, and the round before
# the counted ones, not counted, writes each program's settings and warms the file cache.
set -euo pipefail

readonly bench=$1 dustdeal=$2 rounds=${3:-20}
readonly peers=(baseline dustdeal kmines cutemaze)
all_cpus=$(nproc --all)
readonly all_cpus
readonly cpus=${PEERS_CPUS:-$((all_cpus > 1 ? all_cpus - 2 : 0))-$((all_cpus - 1))}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A copy of the program keeps its settings file beside it, in the scratch folder.
mkdir "$scratch/dustdeal" "$scratch/home"
cp "$dustdeal" "$scratch/dustdeal/dustdeal"

export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export XDG_CACHE_HOME=$scratch/home/.cache QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LANGUAGE=C
unset LC_ALL LC_MESSAGES

# The name a peer goes by in the table.
title() {
    case $1 in
        baseline) echo "baseline window (\`bench_baseline_window\`)" ;;
        dustdeal) echo "Dust Deal" ;;
        kmines) echo "KMines" ;;
        cutemaze) echo "CuteMaze" ;;
    esac
}

# Starts one peer, pinned, and appends its first paint and peak memory to its files.
measure() {
    local command report
    case $1 in
        baseline) command=("$bench/bench_baseline_window" --stay) ;;
        dustdeal) command=("$scratch/dustdeal/dustdeal") ;;
        kmines) command=(/usr/games/kmines) ;;
        cutemaze) command=(/usr/games/cutemaze) ;;
    esac
    report=$("$bench/first_paint_on_x" taskset -c "$cpus" "${command[@]}" 2>"$scratch/$1.log") || {
        echo "peers.sh: $1 reported no first paint:" >&2
        cat "$scratch/$1.log" >&2
        exit 1
    }
    sed -n 's/^first-paint-ms //p' <<<"$report" >>"$scratch/$1.ms"
    sed -n 's/^peak-rss-kib //p' <<<"$report" >>"$scratch/$1.kib"
}

# The median of the numbers in a file, one a line.
median() {
    sort -n "$1" | awk '{ value[NR] = $1 } END {
        print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

for peer in kmines cutemaze; do
    [[ -x /usr/games/$peer ]] || { echo "peers.sh: /usr/games/$peer is not installed" >&2; exit 1; }
done

# Round 0 is the warm-up; each later round starts with the next peer, so that no peer always
# follows the same one.
for ((round = 0; round <= rounds; ++round)); do
    for ((i = 0; i < ${#peers[@]}; ++i)); do
        measure "${peers[(round + i) % ${#peers[@]}]}"
    done
    if ((round == 0)); then
        rm -f "$scratch"/*.ms "$scratch"/*.kib
    fi
done

baseline_ms=$(median "$scratch/baseline.ms")
baseline_kib=$(median "$scratch/baseline.kib")
echo "peers: medians of $rounds interleaved rounds pinned to CPUs $cpus, first paint as the X server sees it"
echo "| program | first paint | against the baseline | peak memory | against the baseline |"
echo "|---|---|---|---|---|"
for peer in "${peers[@]}"; do
    awk -v name="$(title "$peer")" -v ms="$(median "$scratch/$peer.ms")" -v kib="$(median "$scratch/$peer.kib")" \
        -v base_ms="$baseline_ms" -v base_kib="$baseline_kib" 'BEGIN {
        printf "| %s | %.1f ms | %.2fx | %.1f MiB | %.2fx |\n", name, ms, ms / base_ms, kib / 1024, kib / base_kib
    }'
done
