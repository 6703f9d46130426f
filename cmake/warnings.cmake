# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# The warnings a developer build shows (the developer presets also turn them into errors, through
# CMAKE_COMPILE_WARNING_AS_ERROR). A build for users, the package's included, sets none of its own.
add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)
