#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""What ctest's JUnit report says of a run: how many tests ran, failed and were skipped, then each
skip with its reason, as the test gave it (GoogleTest's GTEST_SKIP, pytest's skip, or a script's
"SKIPPED: " line) or else as ctest gives it, also a pytest test skipped inside a ctest test that
passed.
    test_report.py JUNIT_FILE
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

GTEST_SKIP = re.compile(r": Skipped\n(.*?)\n\[  SKIPPED \]", re.DOTALL)
PYTEST_SKIP = re.compile(r"^SKIPPED \[\d+\] [^:]+:\d+: (.*)$", re.MULTILINE)
SCRIPT_SKIP = re.compile(r"^SKIPPED: (.*)$", re.MULTILINE)


def reasons(output):
    found = GTEST_SKIP.findall(output) + PYTEST_SKIP.findall(output) + SCRIPT_SKIP.findall(output)
    return list(dict.fromkeys(" ".join(reason.split()) for reason in found))


def main(junit):
    suite = ElementTree.parse(junit).getroot()
    print(f"{suite.get('tests')} tests, {suite.get('failures')} failed,"
          f" {suite.get('skipped')} skipped")
    for case in suite.iter("testcase"):
        name = case.get("name").split("  # ")[0]  # GoogleTest adds the parameter's value
        output = case.findtext("system-out") or ""
        skipped = case.find("skipped")
        if skipped is not None:
            # ctest's own reason where the test gave none (a fixture it needs failed).
            told = reasons(output) or [" ".join(output.split()) or skipped.get("message")]
            for reason in told:
                print(f"{name}: {reason}")
        elif case.get("status") == "run":
            for reason in dict.fromkeys(PYTEST_SKIP.findall(output)):
                print(f"{name} (one of its tests): {reason}")


if __name__ == "__main__":
    main(sys.argv[1])
