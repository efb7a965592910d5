#!/usr/bin/env python3
"""Runs a program that leaks one block, with the environment the test stage gives every test,
and fails unless the leak is reported and fails the program: with leak detection off, the
leaks of every other test of the stage would pass unseen.

usage: leak_detection.py LEAKING_PROGRAM
"""
import subprocess
import sys

REPORT = "ERROR: LeakSanitizer: detected memory leaks"


def main(program):
    result = subprocess.run([program], capture_output=True, text=True)
    if REPORT not in result.stderr:
        sys.exit(f"error: a leak went unreported (exit status {result.returncode}); is leak "
                 f"detection off in ASAN_OPTIONS?\n{result.stderr}")
    if result.returncode == 0:
        sys.exit("error: a leak was reported, but the program that leaked exited 0")
    print("a leak is reported and fails its program")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
