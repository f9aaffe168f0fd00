# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages landlord(6) and landlord-sim(6), written by hand in doc/, gzipped at build time
# (without names or times in the gzip header, so the same page always packs to the same bytes) and
# installed into section 6.
include(GNUInstallDirs)
set(LANDLORD_MANUALS landlord.6 landlord-sim.6)
set(manual_archives "")
foreach(page ${LANDLORD_MANUALS})
  set(archive ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/doc/${page} > ${archive}
    DEPENDS ${PROJECT_SOURCE_DIR}/doc/${page}
    COMMENT "Packing the manual page ${page}"
    VERBATIM)
  list(APPEND manual_archives ${archive})
endforeach()
add_custom_target(manuals ALL DEPENDS ${manual_archives})
install(FILES ${manual_archives} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
