#!/usr/bin/env python3
"""Prints the fenced block that follows the marker <!-- package check: NAME --> in a Markdown
file, so that the package check runs the README's commands as they stand there.

usage: readme_block.py README NAME
"""
import re
import sys


def block(text, name):
    m = re.search(r"^<!-- package check: " + re.escape(name) + r" -->\n```[\w+]*\n(.*?)^```$",
                  text, re.M | re.S)
    if m is None:
        sys.exit(f"error: no block marked 'package check: {name}'")
    return m.group(1)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        sys.stdout.write(block(f.read(), sys.argv[2]))
