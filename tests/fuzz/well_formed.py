#!/usr/bin/env python3
"""Replays a corpus with the written files kept, then reads each with expat, a strict XML
reader: well_formed.py REPLAY-PROGRAM CORPUS-FOLDER. Fails on the first file it refuses."""
import os
import subprocess
import sys
import tempfile
import xml.parsers.expat


def main():
    program, corpus = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as outputs:
        env = dict(os.environ, ORVANE_FUZZ_OUTPUTS=outputs)
        subprocess.run([program, corpus], env=env, check=True, stdout=subprocess.DEVNULL)
        names = sorted(os.listdir(outputs))
        if not names:
            sys.exit("no file was written")
        for name in names:
            with open(os.path.join(outputs, name), "rb") as f:
                data = f.read()
            try:
                xml.parsers.expat.ParserCreate().Parse(data, True)
            except xml.parsers.expat.ExpatError as e:
                sys.exit(f"{name}: {e}\n{data[:400]!r}")
        print(f"{len(names)} written files, all well-formed")


if __name__ == "__main__":
    main()
