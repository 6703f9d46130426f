# Every target of the project compiles with these warnings, and stays free of them: the developer
# presets (and so scripts/test) turn them into errors; a plain `cmake` build only shows them.
add_compile_options(-Wall -Wextra -Wpedantic)
