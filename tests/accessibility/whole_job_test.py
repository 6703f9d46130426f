#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The whole job of the screen-reader test alone, on whatever desktop it is given: the window's
client area as designed, no scroll bar of the form's own, every control named, a year computed.
    whole_job_test.py PROGRAM
"""
import sys

from atspi_driver import run_tests
from screen_reader_test import the_whole_job

if __name__ == "__main__":
    sys.exit(run_tests(the_whole_job))
