# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The newest release, as debian/changelog records it (the one record of the releases, their
# versions, days and notes): PASCUA_RELEASE_VERSION, the project's version, and PASCUA_RELEASE_DATE,
# its day (YYYY-MM-DD), which the manual page and the metainfo's newest release carry. Read before
# project(), which takes the version.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../debian/changelog" changelog)
list(GET changelog 0 heading)
if(NOT heading MATCHES "^pascua \\(([0-9.]+)\\) ")
  message(FATAL_ERROR "debian/changelog does not begin with a release of pascua: ${heading}")
endif()
set(PASCUA_RELEASE_VERSION "${CMAKE_MATCH_1}")

list(FILTER changelog INCLUDE REGEX "^ -- ")
list(GET changelog 0 trailer)
string(REGEX REPLACE "^.*>  " "" stamp "${trailer}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C date -u -d "${stamp}" +%F
                OUTPUT_VARIABLE PASCUA_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
