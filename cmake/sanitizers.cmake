# SPDX-FileCopyrightText: 2026 The Pascua developers
# SPDX-License-Identifier: MIT
# AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer, for every target made after
# this: the asan preset's build and the fuzzers. Any finding ends the program, so a test fails.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
