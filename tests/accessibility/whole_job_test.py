# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
"""The whole job of the screen-reader test alone, on whatever desktop it is given: the window's
client area as designed, no scroll bar of the form's own, every control named, a year computed.
    atspi_test.sh whole_job_test.py --program PROGRAM
"""
from whole_job import the_whole_job


def test_the_whole_job(program):
    the_whole_job(program)
