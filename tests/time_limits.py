#!/usr/bin/env python3
"""Checks that every test registered with ctest in a build directory has a time limit, so that
a test that hangs fails instead of holding ctest for good.

usage: time_limits.py BUILD_DIR [CTEST]
"""
import json
import subprocess
import sys


def main(build_dir, ctest="ctest"):
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build_dir, check=True,
                             capture_output=True, text=True).stdout
    tests = json.loads(listing)["tests"]
    if not tests:
        sys.exit(f"error: ctest lists no test in {build_dir}")
    unlimited = []
    for test in tests:
        limits = [p["value"] for p in test.get("properties", []) if p["name"] == "TIMEOUT"]
        if not limits or float(limits[0]) <= 0:
            unlimited.append(test["name"])
    if unlimited:
        sys.exit("error: tests without a time limit (TIMEOUT): " + ", ".join(unlimited))
    print(f"{len(tests)} tests, each with a time limit")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(*sys.argv[1:])
