#!/usr/bin/env python3
"""Shows that the layer check really rejects what it is there to reject."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).with_name("check_layers.py")

ALLOWED = {
    "platform/desktop/a.cpp": "<unistd.h>",
    "engine/render/a.cpp": "<GLES3/gl3.h>",
    "engine/ui/a.h": '"engine/render/a.h"',
    "pet/a.h": '"core/a.h"',
    "core/a.h": '"pet/a.h"',
    "core/a.cpp": "<nlohmann/json.hpp>",
    "app/main.cpp": '"platform/desktop/a.h"',
}

# Each is one fault when added to the allowed files, with a word of the complaint.
FAULTS = [
    ("platform/b.h", '"engine/base/a.h"', "above"),
    ("engine/ui/b.h", '"pet/a.h"', "above"),
    ("pet/b.cpp", '"scenes/a.h"', "above"),
    ("engine/ui/b.h", '"engine/../pet/a.h"', "from src/"),
    ("engine/ui/b.h", "<pet/a.h>", "quotes"),
    ("pet/b.cpp", '"platform/headless/a.h"', "adapters"),
    ("farm/b.cpp", "<SDL.h>", "no library"),
    ("engine/audio/b.cpp", "<sys/stat.h>", "POSIX"),
    ("engine/render/b.cpp", '"engine/ui/a.h"', "cycle"),
    ("misc/b.cpp", "<string>", "no layer"),
]


def check(includes):
    with tempfile.TemporaryDirectory() as root:
        for name, header in includes.items():
            file = Path(root, name)
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(f"#include {header}\n")
        return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)


class LayerCheckTest(unittest.TestCase):
    def test_accepts_sound_includes(self):
        result = check(ALLOWED)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_rejects_each_fault(self):
        for source, header, complaint in FAULTS:
            with self.subTest(source=source, header=header):
                result = check(ALLOWED | {source: header})
                self.assertEqual(result.returncode, 1)
                self.assertIn(source, result.stderr)
                self.assertIn(complaint, result.stderr)


if __name__ == "__main__":
    unittest.main()
