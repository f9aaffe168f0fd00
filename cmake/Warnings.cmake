# Warnings for every target of the project: -Wall -Wextra -Wshadow, clean.
add_library(landlord_warnings INTERFACE)
# A task left unawaited never runs, so dropping one is an error.
target_compile_options(landlord_warnings INTERFACE -Wall -Wextra -Wshadow -Wpedantic -Werror=unused-result)
