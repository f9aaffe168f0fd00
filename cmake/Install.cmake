# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install`: the game and landlord-sim into bin, their manual pages into share/man/man6, the
# game's icon into the hicolor theme (hand-drawn SVG and PNGs of the program's own icon painter at the
# sizes it draws), an application-menu entry into share/applications and its AppStream metadata into
# share/metainfo, both named by the program's reverse-DNS id.
#
# The menu entry names the installed program by its absolute path, so the entry works whether or not
# the prefix's bin folder is on the desktop session's PATH. The path is known only at install time
# (`cmake --install --prefix` may move it), so this file is also run as an install script: included
# with LANDLORD_ENTRY_SOURCE set, it writes the entry and returns.

# Exec value for a program path, quoted as desktop entries require: the path in double quotes with
# '"', '`', '$' and '\' escaped and '%' doubled, then backslashes doubled for the string type. A path
# holding '%' or '=' is given to /bin/sh instead of standing first, as the game's own launcher does.
function(landlord_exec_value path out)
  set(value "${path}")
  foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" value "${value}")
  endforeach()
  string(REPLACE "%" "%%" value "${value}")
  set(value "\"${value}\"")
  if(path MATCHES "[%=]")
    set(value "/bin/sh -c \"exec \\\"\\$0\\\"\" ${value}")
  endif()
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

if(DEFINED LANDLORD_ENTRY_SOURCE)
  # Install-script mode: CMAKE_INSTALL_PREFIX is the prefix of this install run.
  landlord_exec_value("${CMAKE_INSTALL_PREFIX}/${LANDLORD_BINDIR}/landlord" exec)
  file(READ "${LANDLORD_ENTRY_SOURCE}" entry)
  string(REPLACE "\nExec=landlord\n" "\nExec=${exec}\n" entry "${entry}")
  set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${LANDLORD_DATADIR}/applications/${LANDLORD_APP_ID}.desktop")
  message(STATUS "Installing: ${target}")
  file(WRITE "${target}" "${entry}")
  return()
endif()

include(GNUInstallDirs)
# The id of the menu entry and the metadata, after the home page https://landlord.example.org/.
set(LANDLORD_APP_ID org.example.landlord)
# The programs' folder under the prefix: bin, on the PATH of a home or /usr/local install; a Debian
# package puts games into games (scripts/package sets it).
set(LANDLORD_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Folder of the installed programs, under the prefix")
install(TARGETS landlord-sim RUNTIME DESTINATION ${LANDLORD_INSTALL_BINDIR})
include(${CMAKE_CURRENT_LIST_DIR}/Manuals.cmake)
if(NOT TARGET landlord)
  return()
endif()

install(TARGETS landlord RUNTIME DESTINATION ${LANDLORD_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${LANDLORD_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(CODE "
  set(LANDLORD_APP_ID \"${LANDLORD_APP_ID}\")
  set(LANDLORD_ENTRY_SOURCE \"${PROJECT_SOURCE_DIR}/resources/desktop/${LANDLORD_APP_ID}.desktop\")
  set(LANDLORD_BINDIR \"${LANDLORD_INSTALL_BINDIR}\")
  set(LANDLORD_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  include(\"${CMAKE_CURRENT_LIST_FILE}\")
")
