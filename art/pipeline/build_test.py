#!/usr/bin/env python3
"""Runs art/build on a small project of its own."""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
NOTE = "from kit import words\ndef build(out):\n    (out / words.NAME).write_text(words.TEXT)\n"


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ART / "pipeline", self.root / "art/pipeline")
        shutil.copy(ART / "build", self.root / "art")
        self.write("packages.txt", "")
        self.write("kit/deep.py", "TEXT = 'one'\n")
        self.write("kit/words.py", "from .deep import TEXT\nNAME = 'note.txt'\n")
        self.write("pictures/note.py", NOTE)
        self.write("pictures/other.py", "def build(out):\n    (out / 'other.txt').write_text('other')\n")
        self.assertEqual(self.build().returncode, 0)

    def write(self, name, text):
        path = self.root / "art" / name
        path.parent.mkdir(exist_ok=True)
        path.write_text(text)

    def build(self, *arguments):
        return subprocess.run([sys.executable, self.root / "art/build", *arguments], capture_output=True, text=True,
                              env={"PYTHONDONTWRITEBYTECODE": "1"})

    def assets(self):
        return {path.name: path.read_text() for path in (self.root / "assets").iterdir()}

    def test_rebuilds_only_what_uses_a_changed_module(self):
        self.assertEqual(self.build("--list").stdout, "")
        self.write("kit/deep.py", "TEXT = 'two'\n")
        self.assertEqual(self.build("--list").stdout, "pictures/note\n")
        self.build()
        self.assertEqual(self.assets(), {"note.txt": "two", "other.txt": "other"})

    def test_a_draft_stays_out_of_date(self):
        self.build("--quick", "--force", "note")
        self.assertEqual(self.build("--list").stdout, "pictures/note\n")

    def test_removes_what_is_no_longer_made(self):
        self.write("kit/words.py", "TEXT = 'one'\nNAME = 'renamed.txt'\n")
        (self.root / "art/pictures/other.py").unlink()
        self.build()
        self.assertEqual(self.assets(), {"renamed.txt": "one"})

    def test_a_failure_is_reported_and_changes_nothing(self):
        self.write("kit/deep.py", "TEXT = 'two'\n")
        self.write("pictures/note.py", NOTE + "    raise ValueError('out of paint')\n")
        run = self.build()
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("out of paint", run.stderr)
        self.assertEqual(self.assets()["note.txt"], "one")


if __name__ == "__main__":
    unittest.main()
