#!/usr/bin/env bash
# Soak: open and close movies through the one-player channel (each start hands its file to the
# running player, which closes the movie it plays and opens the new one), CYCLES times, and
# sample the running player's resident memory every 50 cycles. Prints the samples and the
# slope of a straight line fitted through those after the first 100 cycles: it should be flat.
#   bash bench/soak.sh [BUILD-FOLDER] [CYCLES]      (defaults: build, 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
CYCLES=${2:-1000}
exec python3 - "$BUILD/orvane-player" "$BUILD/fixtures" "$CYCLES" <<'PY'
import os, sys, time
sys.dont_write_bytecode = True
sys.path.insert(0, "tests/system")
import playerrun

player, fixtures, cycles = sys.argv[1], sys.argv[2], int(sys.argv[3])
clips = [os.path.abspath(os.path.join(fixtures, n)) for n in ("sweep-1s.mp4", "sweep-1s.mkv")]
for c in clips:
    if not os.path.exists(c):
        sys.exit(f"soak: {c} is missing; build first (make build)")

def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

with playerrun.Session(player) as session:
    running = session.start()
    if not session.wait_channel(10):
        sys.exit("soak: the player did not start")
    samples = []
    started = time.monotonic()
    for cycle in range(1, cycles + 1):
        clip = clips[cycle % 2]
        loaded = session.log_text().count(f'Loaded "{clip}".')
        playerrun.kill_after(session.start(clip), 10)
        deadline = time.monotonic() + 10
        while session.log_text().count(f'Loaded "{clip}".') <= loaded:
            if time.monotonic() > deadline or running.poll() is not None:
                playerrun.kill(running)
                sys.exit(f"soak: cycle {cycle} did not load {clip}")
            time.sleep(0.005)
        if cycle % 50 == 0:
            samples.append((cycle, rss_kb(running.pid)))
            print(f"cycle {cycle:5d}  RSS {samples[-1][1] / 1024:7.1f} MiB", flush=True)
        # The log grows by a few lines a cycle; keep reading it cheap.
        if cycle % 100 == 0:
            session.clear_log()
    playerrun.kill(running)
    tail = [(c, r) for c, r in samples if c > 100]
    if len(tail) >= 2:
        n = len(tail)
        mx = sum(c for c, _ in tail) / n
        my = sum(r for _, r in tail) / n
        slope = sum((c - mx) * (r - my) for c, r in tail) / sum((c - mx) ** 2 for c, _ in tail)
        print(f"soak: {cycles} cycles in {time.monotonic() - started:.0f} s; RSS slope after "
              f"cycle 100: {slope * 100:+.1f} KiB per 100 cycles "
              f"({tail[0][1] / 1024:.1f} -> {tail[-1][1] / 1024:.1f} MiB)")
    else:
        print("soak: too few cycles for a slope (need more than 150)")
PY
