#!/usr/bin/env python3
"""Opens damaged variants of a small clip of each container in the real player, headless, one
after another through the one-player channel (each start hands its file to the running
player): each load ends within 5 s, played or refused with "Cannot play", and a good file
played next plays.

usage: damaged_media.py PLAYER FIXTURES-FOLDER"""
import glob
import os
import sys
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import playerrun  # noqa: E402

LOAD_LIMIT = 5.0
GOOD = "sweep-1s.mp4"


def derive(fixtures):
    """The damaged variants, made once into fixtures/damaged."""
    out = os.path.join(fixtures, "damaged")
    os.makedirs(out, exist_ok=True)
    clips = sorted(glob.glob(os.path.join(fixtures, "sweep-*")))
    exts = [os.path.splitext(c)[1] for c in clips]
    made = []

    def make(name, data):
        path = os.path.join(out, name)
        if not os.path.exists(path):
            with open(path + ".tmp", "wb") as f:
                f.write(data)
            os.replace(path + ".tmp", path)
        made.append(path)

    for i, clip in enumerate(clips):
        with open(clip, "rb") as f:
            data = f.read()
        base, ext = os.path.splitext(os.path.basename(clip))
        for percent in (10, 50, 90):
            make(f"{base}-cut{percent}{ext}", data[: len(data) * percent // 100])
        zeroed = bytearray(data)
        for at in (len(data) // 5, len(data) // 2, len(data) * 4 // 5):
            zeroed[at: at + 2048] = bytes(min(2048, len(data) - at))
        make(f"{base}-zeroed{ext}", bytes(zeroed))
        # The next container's extension on this one's bytes.
        make(f"{base}-as{exts[(i + 1) % len(exts)]}", data)
        make(f"empty{ext}", b"")
    return clips, made


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    player, fixtures = sys.argv[1], os.path.abspath(sys.argv[2])
    good = os.path.join(fixtures, GOOD)
    if not os.path.exists(good):
        print("damaged_media: no clips in", fixtures, "- skipped")
        return 77
    clips, damaged = derive(fixtures)
    failures = []
    outcomes = {"played": 0, "refused": 0}
    with playerrun.Session(player) as session:
        running = session.start()
        if not session.wait_channel(10):
            print("damaged_media: the player did not start", file=sys.stderr)
            return 1

        def hand_over(path):
            """Hands the file to the running player; which way the load ended, or None."""
            offset = len(session.log_text())
            started = time.monotonic()
            playerrun.kill_after(session.start(path), LOAD_LIMIT)
            played = f'Loaded "{path}".'
            refused = f'cannot play "{path}"'
            while time.monotonic() - started < LOAD_LIMIT:
                text = session.log_text()[offset:]
                if played in text:
                    return "played"
                if refused in text:
                    return "refused"
                if running.poll() is not None:
                    return None
                time.sleep(0.02)
            return None

        for clip in clips:
            if hand_over(clip) != "played":
                failures.append(f"the good clip {os.path.basename(clip)} did not play")
        for path in damaged:
            outcome = hand_over(path)
            name = os.path.basename(path)
            if outcome is None:
                failures.append(f"{name}: the load did not end within {LOAD_LIMIT:.0f} s")
            else:
                outcomes[outcome] += 1
            if hand_over(good) != "played":
                failures.append(f"after {name} the good clip did not play")
            if running.poll() is not None:
                failures.append(f"the player ended after {name} ({running.returncode})")
                break
        playerrun.kill(running)
        if failures:
            print(session.log_text()[-4000:], file=sys.stderr)
    print(f"damaged files: {len(damaged)}, played: {outcomes['played']}, "
          f"refused: {outcomes['refused']}")
    for f in failures:
        print("FAIL:", f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
