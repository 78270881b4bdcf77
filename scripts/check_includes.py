#!/usr/bin/env python3
"""Checks that includes point down the layers and that third-party headers stay where they belong."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# From the bottom up. A folder includes only itself and the folders before it.
LAYERS = [
    "platform/base/", "platform/drawing_db/", "platform/projection/", "platform/xml/",
    "platform/graphics/", "platform/windows/", "platform/system/",
    "quenda2/export.h", "quenda2/resources/", "quenda2/core/", "quenda2/progress/",
    "quenda2/objects/", "quenda2/annotations/", "quenda2/document/", "quenda2/exchange/",
    "quenda2/ui/", "quenda2/quenda2.h", "host/",
]
TOOLKIT = re.compile(r"Q[A-Zt]|libxml/|proj\.h")


def layer(name):
    return next(level for level, prefix in enumerate(LAYERS) if name.startswith(prefix))


def is_inside_platform(name):
    """Whether the file is part of the platform layer that nothing outside it compiles."""
    return name.startswith("platform/") and (name.endswith(".cpp") or "/private/" in name)


def faults(name, text):
    for bracket, header in re.findall(r'^#include ([<"])(.+?)[>"]', text, re.MULTILINE):
        if bracket == "<":
            if TOOLKIT.match(header) and not is_inside_platform(name):
                yield f"<{header}> belongs inside the platform layer"
        elif not (SOURCES / header).is_file():
            yield f"{header} is not a path from src/"
        elif layer(header) > layer(name):
            yield f"{header} lies above it"
        elif is_inside_platform(header) and not is_inside_platform(name):
            yield f"{header} is private to the platform layer"


def main():
    found = [f"src/{name}: {fault}"
             for path in sorted(SOURCES.rglob("*")) if path.suffix in (".h", ".cpp")
             for name in [path.relative_to(SOURCES).as_posix()]
             for fault in faults(name, path.read_text(encoding="utf-8"))]
    return "\n".join(found) or 0


if __name__ == "__main__":
    sys.exit(main())
