"""The interpreters on this machine that are older than the generator needs (Python 3.6 to
3.10): on the PATH as python3.N, or installed by pyenv."""
import glob
import os
import shutil
import subprocess


def old_pythons():
    """[(path, its sys.executable, its version as "3.N.M")], one per interpreter."""
    candidates = [shutil.which(f"python3.{n}") for n in range(6, 11)]
    pyenv = os.environ.get("PYENV_ROOT") or os.path.expanduser("~/.pyenv")
    candidates += sorted(glob.glob(os.path.join(pyenv, "versions", "*", "bin", "python3")))
    found, seen = [], set()
    for path in candidates:
        if not path or os.path.realpath(path) in seen:
            continue
        seen.add(os.path.realpath(path))
        try:
            result = subprocess.run(
                [path, "-c", "import sys; print(sys.executable); print('.'.join(map(str, sys.version_info[:3])))"],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, universal_newlines=True, timeout=30)
        except (OSError, subprocess.SubprocessError):
            continue
        lines = result.stdout.split("\n")
        if result.returncode == 0 and len(lines) >= 2:
            version = tuple(int(n) for n in lines[1].split("."))
            if (3, 6) <= version < (3, 11):
                found.append((path, lines[0], lines[1]))
    return found
