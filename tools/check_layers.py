#!/usr/bin/env python3
"""Checks that every #include below a source folder respects the layers. Usage: check_layers.py src"""

import graphlib
import re
import sys
from collections import defaultdict
from pathlib import Path, PurePosixPath

GAME_FOLDERS = ("core", "pet", "meta", "farm", "minigames", "cartoons", "services")
# From the bottom up. An include stays in its layer or points down.
LAYERS = (("platform",), ("engine",), GAME_FOLDERS, ("scenes",), ("app",))
HEIGHT = {folder: height for height, folders in enumerate(LAYERS) for folder in folders}

ADAPTERS = ("platform/desktop/", "platform/headless/")
GAME_LIBRARIES = ("glm/", "fmt/", "nlohmann/")

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')
STANDARD_HEADER = re.compile(r"[a-z_]+")
POSIX_HEADER = re.compile(
    r"(sys|arpa|net|netinet|linux)/.*"
    r"|(dirent|dlfcn|fcntl|fnmatch|glob|ifaddrs|netdb|poll|pthread|pwd|sched|semaphore|signal|spawn|strings"
    r"|syslog|termios|time|unistd|utime)\.h"
)


def top_folder(path):
    return PurePosixPath(path).parts[0]


def engine_folder(path):
    parts = PurePosixPath(path).parts
    return parts[1] if parts[0] == "engine" and len(parts) > 2 else None


def judge_own_include(source, header):
    """What is wrong with `#include "header"` in the file `source`, or None."""
    if top_folder(header) not in HEIGHT or ".." in PurePosixPath(header).parts:
        return "name our headers from src/, and others in angle brackets"
    if HEIGHT[top_folder(header)] > HEIGHT[top_folder(source)]:
        return f"{top_folder(header)}/ lies above {top_folder(source)}/"
    if header.startswith(ADAPTERS) and not source.startswith((*ADAPTERS, "app/")):
        return "only app/ chooses adapters"
    return None


def judge_library_include(source, header):
    """What is wrong with `#include <header>` in the file `source`, or None."""
    folder = top_folder(source)
    if STANDARD_HEADER.fullmatch(header):
        return None
    if top_folder(header) in HEIGHT:
        return "name our headers in quotes"
    if folder != "platform" and POSIX_HEADER.fullmatch(header):
        return "POSIX stays in platform/"
    if folder in (*GAME_FOLDERS, "scenes") and not header.startswith(GAME_LIBRARIES):
        return "the game uses no library but glm, fmt and JSON"
    return None


def includes(text):
    """Yields the line number, the header and whether it is in quotes."""
    for number, line in enumerate(text.splitlines(), start=1):
        if match := INCLUDE.match(line):
            yield number, match[2], match[1] == '"'


def include_problems(source, text):
    if top_folder(source) not in HEIGHT:
        yield f"{source}: belongs to no layer"
        return
    for number, header, is_quoted in includes(text):
        judge = judge_own_include if is_quoted else judge_library_include
        if problem := judge(source, header):
            yield f"{source}:{number}: includes {header}: {problem}"


def cycle_problems(sources):
    # For each engine folder, the others that it uses, each with one include that shows it.
    uses = defaultdict(dict)
    for source, text in sources.items():
        for number, header, _ in includes(text):
            user, used = engine_folder(source), engine_folder(header)
            if user and used and user != used:
                uses[user].setdefault(used, f"{source}:{number} includes {header}")
    try:
        graphlib.TopologicalSorter(uses).prepare()
    except graphlib.CycleError as error:
        cycle = error.args[1]
        steps = (uses[user][used] for used, user in zip(cycle, cycle[1:]))
        yield "a cycle between engine folders: " + "; ".join(steps)


def find_problems(sources):
    """`sources` maps each path, from the source folder, to the file's text."""
    problems = [problem for source, text in sources.items() for problem in include_problems(source, text)]
    return problems + list(cycle_problems(sources))


def main(root):
    files = sorted(file for file in root.rglob("*") if file.suffix in (".h", ".cpp"))
    if not files:
        return f"no sources in {root}"
    problems = find_problems({file.relative_to(root).as_posix(): file.read_text("utf-8") for file in files})
    return "\n".join(problems) or 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])) if len(sys.argv) == 2 else __doc__)
