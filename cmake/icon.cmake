# The program's icon: the one SVG, drawn at the sizes that task bars, window lists and menus ask
# for. The PNGs are built into the program for its window (Qt reads PNG without a plugin) and
# installed into the icon theme beside the SVG.
find_package(Qt6 REQUIRED COMPONENTS Core)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(PASCUA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_dir "${PROJECT_BINARY_DIR}/icon")
set(icon_images "")
foreach(size IN LISTS PASCUA_ICON_SIZES)
  set(image "${icon_dir}/${size}.png")
  add_custom_command(OUTPUT "${image}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${icon_dir}"
    COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --output "${image}"
            "${PROJECT_SOURCE_DIR}/data/pascua.svg"
    DEPENDS "${PROJECT_SOURCE_DIR}/data/pascua.svg"
    VERBATIM)
  list(APPEND icon_images "${image}")
endforeach()

qt_add_resources(pascua window_icon PREFIX /icon BASE "${icon_dir}" FILES ${icon_images})
