#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks debian/copyright against what licensecheck reads in each file of the
# source tree: every file whose licence licensecheck names must fall, by the
# copyright file's own rule (the last Files paragraph whose pattern matches
# wins), into a paragraph with that licence. Files that name none (pictures,
# documents) take the paragraph they match. licensecheck 3.3 reads the SPDX
# identifier GPL-3.0-or-later as GPL-3, so the two count as one licence.
# Usage: copyright_agrees.py SOURCE-TREE
import fnmatch
import pathlib
import re
import subprocess
import sys

tree = pathlib.Path(sys.argv[1]).resolve()
SAME = {"GPL-3": "GPL-3.0-or-later", "GPL-3+": "GPL-3.0-or-later"}


def paragraphs(text):
    return [p for p in re.split(r"\n\s*\n", text) if p.strip()]


def files_rules():
    rules = []
    for paragraph in paragraphs((tree / "debian/copyright").read_text()):
        fields = dict(re.findall(r"^(Files|License):[ \t]*(.*)$", paragraph, re.M))
        if "Files" in fields:
            rules.append((fields["Files"].split(), fields["License"].split()[0]))
    return rules


def licence_of(path, rules):
    found = None
    for patterns, licence in rules:
        # In the copyright format "*" also matches "/".
        if any(fnmatch.fnmatchcase(path, pattern) for pattern in patterns):
            found = licence
    return found


rules = files_rules()
if not rules:
    sys.exit("FAIL: debian/copyright has no Files paragraph")
listing = subprocess.run(
    ["licensecheck", "--recursive", "--shortname-scheme=spdx", "--check=.", "."],
    cwd=tree, capture_output=True, text=True, check=True).stdout
faults = []
checked = 0
for line in listing.splitlines():
    path, _, found = line.rpartition(": ")
    path = path.removeprefix("./")
    if path.startswith(("build", "obj-", ".git/")) or path == "debian/copyright":
        continue
    found = found.removeprefix("*No copyright* ").strip()
    declared = licence_of(path, rules)
    if declared is None:
        faults.append(f"{path}: in no Files paragraph")
        continue
    if found == "UNKNOWN":
        continue
    # A file may name several licences ("CC0-1.0 and/or GPL-3.0-or-later"):
    # the copyright file must give it one of them.
    names = {SAME.get(name, name) for name in re.split(r" and/or | or | and ", found)}
    checked += 1
    if declared not in names:
        faults.append(f"{path}: licensecheck reads {found}, debian/copyright says {declared}")
if faults:
    sys.exit("FAIL: " + "\n".join(faults))
print(f"PASS: debian/copyright agrees with licensecheck on {checked} files")
