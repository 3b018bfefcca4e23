"""Installs the art tools."""
import os
import subprocess

from pipeline import ART


def _is_installed(package):
    query = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package], capture_output=True, text=True)
    return "ok installed" in query.stdout


def install_missing():
    """Returns whether everything in art/packages.txt is now installed."""
    lines = (ART / "packages.txt").read_text().splitlines()
    wanted = [package for line in lines for package in line.partition("#")[0].split()]
    missing = [package for package in wanted if not _is_installed(package)]
    if not missing:
        return True
    print("installing", *missing)
    apt = ["env", "DEBIAN_FRONTEND=noninteractive", "apt-get"]
    if os.geteuid() != 0:
        apt.insert(0, "sudo")
    subprocess.run([*apt, "update"])
    return subprocess.run([*apt, "install", "-y", "--no-install-recommends", *missing]).returncode == 0
