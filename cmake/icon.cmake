# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The program's icon: the one SVG, drawn at the sizes that task bars, window lists and menus ask
# for. The PNGs are installed into the icon theme beside the SVG, and those up to 64 pixels built
# into the program for its window, which X window managers show small (Qt reads PNG without a
# plugin; each is decoded before the first frame). Desktops that show a window's icon larger, as
# KWin's and GNOME Shell's window switchers do, take it from the desktop entry the window names.
find_package(Qt6 REQUIRED COMPONENTS Core)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(PASCUA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(PASCUA_WINDOW_ICON_SIZES 16 22 24 32 48 64)
set(icon_dir "${PROJECT_BINARY_DIR}/icon")
set(icon_images "")
set(window_icon_images "")
foreach(size IN LISTS PASCUA_ICON_SIZES)
  set(image "${icon_dir}/${size}.png")
  list(APPEND icon_images "${image}")
  add_custom_command(OUTPUT "${image}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${icon_dir}"
    COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --output "${image}"
            "${PROJECT_SOURCE_DIR}/data/pascua.svg"
    DEPENDS "${PROJECT_SOURCE_DIR}/data/pascua.svg"
    VERBATIM)
  if(size IN_LIST PASCUA_WINDOW_ICON_SIZES)
    list(APPEND window_icon_images "${image}")
  endif()
endforeach()
# Built in any case, for installing.
add_custom_target(icon_images ALL DEPENDS ${icon_images})

qt_add_resources(pascua window_icon PREFIX /icon BASE "${icon_dir}" FILES ${window_icon_images})
