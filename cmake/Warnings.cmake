# Warnings for every target of the project: -Wall -Wextra -Wshadow, clean.
add_library(landlord_warnings INTERFACE)
target_compile_options(landlord_warnings INTERFACE -Wall -Wextra -Wshadow -Wpedantic)
