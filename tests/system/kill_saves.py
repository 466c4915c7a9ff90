#!/usr/bin/env python3
"""Kills the real player with SIGKILL at random moments around each of its saves (OV.xml,
MediaCache.xml, the playlist file, a screenshot) and checks that each file is afterwards the
old one or the new one, complete. Then starves the same saves (a read-only folder, a full
disk): the old files stay, the player runs on.

usage: kill_saves.py PLAYER CLIP [KILLS]"""
import glob
import os
import random
import signal
import sys
import time
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import playerrun  # noqa: E402

failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text, file=sys.stderr)


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def configure(session):
    """A first start writes OV.xml; then remember the playlist and the place, and put the
    screenshots into the home."""
    p = session.start()
    path = os.path.join(session.home, "OV.xml")
    deadline = time.monotonic() + 10
    while read(path) is None and time.monotonic() < deadline:
        time.sleep(0.02)
    time.sleep(0.2)
    playerrun.kill(p)
    tree = ET.parse(path)
    wanted = {"ovSeekToLastStop": ("offon", "1"), "RmbPlaylist": ("offon", "1"),
              "scrFolder": ("folder", os.path.join(session.home, "shots"))}
    for element in tree.getroot().iter():
        if element.tag in wanted:
            attribute, value = wanted.pop(element.tag)
            element.set(attribute, value)
    if wanted:
        sys.exit("kill_saves: OV.xml lacks " + ", ".join(wanted))
    tree.write(path, encoding="UTF-8", xml_declaration=True)


def seed_cache(session, clip):
    """A place 2 s into the clip, so every start resumes there and has one to save."""
    root = ET.Element("MEDIACACHE")
    ET.SubElement(root, "FILE", id=clip, PlayPos="2", Duration="10")
    ET.ElementTree(root).write(os.path.join(session.home, "MediaCache.xml"),
                               encoding="UTF-8", xml_declaration=True)


def check_files(session, clip, olds, where):
    """Each file is the old bytes or a complete new file; returns which were new."""
    home = session.home
    new = set()
    checks = {
        "OV.xml": lambda b: ET.fromstring(b).tag == "OV.Configuration",
        "MediaCache.xml": lambda b: any(e.get("id") == clip and int(e.get("PlayPos")) > 0
                                        for e in ET.fromstring(b).iter("FILE")),
        "ovPlaylist.ovl": lambda b: b == clip.encode() + b"\r\n",
    }
    for name, complete in checks.items():
        data = read(os.path.join(home, name))
        if data == olds.get(name):
            continue
        try:
            ok = data is not None and complete(data)
        except (ET.ParseError, ValueError, TypeError):
            ok = False
        if not ok:
            fail(f"{where}: {name} is neither the old file nor a complete new one: "
                 f"{(data or b'')[:200]!r}")
        new.add(name)
    for shot in glob.glob(os.path.join(home, "shots", "*.jpg")):
        data = read(shot)
        if not (data.startswith(b"\xff\xd8") and data.rstrip(b"\0").endswith(b"\xff\xd9")):
            fail(f"{where}: {os.path.basename(shot)} is not a complete JPEG ({len(data)} bytes)")
        new.add("screenshot")
    return new


def kills(session, clip, count):
    landed = {"OV.xml": 0, "MediaCache.xml": 0, "ovPlaylist.ovl": 0, "screenshot": 0}
    env = {"ORVANE_SAVE_ON_SIGUSR1": "1"}
    for i in range(count):
        seed_cache(session, clip)
        for old in glob.glob(os.path.join(session.home, "shots", "*")):
            os.remove(old)
        olds = {name: read(os.path.join(session.home, name))
                for name in ("OV.xml", "MediaCache.xml", "ovPlaylist.ovl")}
        session.clear_log()
        p = session.start(clip, extra_env=env)
        if not session.wait_log(f'Loaded "{clip}".', 10, p):
            fail(f"kill {i}: the clip did not load")
            playerrun.kill(p)
            continue
        # A few saves in a row, the kill at a random moment among them.
        for _ in range(random.randint(1, 3)):
            p.send_signal(signal.SIGUSR1)
            time.sleep(random.uniform(0, 0.02))
        time.sleep(random.uniform(0, 0.25))
        playerrun.kill(p)
        for name in check_files(session, clip, olds, f"kill {i}"):
            landed[name] += 1
    print("kills:", count, "files found new after a kill:", landed)
    for name, n in landed.items():
        if n == 0:
            fail(f"{name} was never saved before a kill: the kills missed its save")


def starve(session, clip):
    seed_cache(session, clip)
    faults = {"read-only folder": "ORVANE_FAULT_READONLY", "full disk": "ORVANE_FAULT_DISKFULL"}
    for what, variable in faults.items():
        olds = {name: read(os.path.join(session.home, name))
                for name in ("OV.xml", "MediaCache.xml", "ovPlaylist.ovl")}
        for old in glob.glob(os.path.join(session.home, "shots", "*")):
            os.remove(old)
        session.clear_log()
        p = session.start(clip, extra_env={"ORVANE_SAVE_ON_SIGUSR1": "1", variable: "1"})
        if not session.wait_log(f'Loaded "{clip}".', 10, p):
            fail(f"{what}: the clip did not load")
            playerrun.kill(p)
            continue
        # Each failure's message waits for an answer; the next signal is taken while it does.
        said = ("OV.xml", "MediaCache.xml", "cannot save the playlist", "screenshot")
        missing = said
        deadline = time.monotonic() + 8
        signals = 0
        while missing and time.monotonic() < deadline and p.poll() is None:
            if signals < 4:
                p.send_signal(signal.SIGUSR1)
                signals += 1
            time.sleep(0.3)
            lines = [line for line in session.log_text().splitlines() if "FAIL" in line]
            missing = [s for s in said if not any(s in line for line in lines)]
        if p.poll() is not None:
            fail(f"{what}: the player ended ({p.returncode})")
        playerrun.kill(p)
        if missing:
            fail(f"{what}: no failure logged for {', '.join(missing)}:\n{session.log_text()[-3000:]}")
        for name, old in olds.items():
            if read(os.path.join(session.home, name)) != old:
                fail(f"{what}: {name} changed")
        if glob.glob(os.path.join(session.home, "shots", "*")):
            fail(f"{what}: a screenshot was left: {os.listdir(os.path.join(session.home, 'shots'))}")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    player, clip = sys.argv[1], os.path.abspath(sys.argv[2])
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 50
    if not os.path.exists(clip):
        print("kill_saves: no clip", clip, "- skipped")
        return 77
    with playerrun.Session(player) as session:
        configure(session)
        kills(session, clip, count)
        starve(session, clip)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
