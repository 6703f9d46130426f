# Every target of the project compiles with these warnings, and stays free of them.
add_compile_options(-Wall -Wextra -Wpedantic)
