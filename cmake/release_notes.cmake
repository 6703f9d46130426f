# The releases are recorded once, in the AppStream metadata: from it come the Debian changelog
# (share/doc/pascua/changelog.gz) and the manual page's date. Sets PASCUA_RELEASE_DATE, the newest
# release's date, and PASCUA_CHANGELOG, the changelog's text.

# RFC 5322 date of a YYYY-MM-DD day, at midnight UTC, as Debian changelogs write it: GNU date's
# own -R form, in English whatever the builder's language.
function(pascua_changelog_date day result)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C date -R -u -d "${day}"
                  OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(${result} "${stamp}" PARENT_SCOPE)
endfunction()

file(READ "${PROJECT_SOURCE_DIR}/data/pascua.metainfo.xml.in" metainfo)
string(REPLACE "@PROJECT_VERSION@" "${PROJECT_VERSION}" metainfo "${metainfo}")
# One list item for each release, newest first (a CMake list: semicolons in the notes become commas).
string(REGEX MATCH "<releases>.*</releases>" releases "${metainfo}")
string(REPLACE ";" "," releases "${releases}")
string(REPLACE "</release>" "</release>;" releases "${releases}")

set(PASCUA_CHANGELOG "")
set(PASCUA_RELEASE_DATE "")
foreach(release IN LISTS releases)
  if(NOT release MATCHES "version=\"([^\"]+)\" date=\"([^\"]+)\"")
    continue()
  endif()
  set(version "${CMAKE_MATCH_1}")
  set(date "${CMAKE_MATCH_2}")
  if(PASCUA_RELEASE_DATE STREQUAL "")
    set(PASCUA_RELEASE_DATE "${date}")
  endif()
  string(REGEX MATCHALL "<p>[^<]*</p>" notes "${release}")  # the English notes, untranslated
  set(entry "pascua (${version}) unstable; urgency=medium\n\n")
  foreach(note IN LISTS notes)
    string(REGEX REPLACE "<[^>]*>" "" note "${note}")
    string(REGEX REPLACE "[ \n]+" " " note "${note}")
    string(STRIP "${note}" note)
    string(APPEND entry "  * ${note}\n")
  endforeach()
  pascua_changelog_date("${date}" stamp)
  string(APPEND entry "\n -- ${CPACK_PACKAGE_CONTACT}  ${stamp}\n\n")
  string(APPEND PASCUA_CHANGELOG "${entry}")
endforeach()
if(PASCUA_RELEASE_DATE STREQUAL "")
  message(FATAL_ERROR "data/pascua.metainfo.xml.in records no release")
endif()
