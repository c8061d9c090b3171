# SPDX-FileCopyrightText: 2026 Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the design file type as a desktop sees it once Korvane is installed: installs the build
# into a folder of its own, builds the shared-MIME-info and desktop databases there as a package
# install does, and asks GIO (what file managers use) for the type of a design file and the
# program that opens it. The desktop entry is validated on the way.
# Run as: cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -P checkmime.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable BUILD_DIR WORK_DIR)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

set(type application/x-korvane-design)
set(entry io.github.korvane.Korvane.desktop)

foreach(tool update-mime-database update-desktop-database desktop-file-validate gio)
  find_program(path_of_${tool} ${tool})
  if(NOT path_of_${tool})
    message(FATAL_ERROR "${tool} is missing: scripts/deps.sh installs it")
  endif()
endforeach()

# Runs a command, failing with its output unless it succeeds; its output in `out`.
function(run out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

set(prefix "${WORK_DIR}/install")
file(REMOVE_RECURSE "${WORK_DIR}")
run(ignored ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
set(share "${prefix}/share")
# Only the installed tree, never the machine's own databases or the user's.
set(ENV{XDG_DATA_DIRS} "${share}")
set(ENV{XDG_DATA_HOME} "${WORK_DIR}/home")
set(ENV{XDG_CONFIG_HOME} "${WORK_DIR}/config")
# GIO offers only programs it finds on the path.
set(ENV{PATH} "${prefix}/bin:$ENV{PATH}")

run(ignored ${path_of_desktop-file-validate} "${share}/applications/${entry}")
run(ignored ${path_of_update-mime-database} "${share}/mime")
run(ignored ${path_of_update-desktop-database} "${share}/applications")

# A design by its name alone: the type comes from the glob, whatever the content.
file(WRITE "${WORK_DIR}/Amp 1.kvd" "{\"format\": \"korvane-design\", \"version\": 1}\n")
run(info ${path_of_gio} info --attributes=standard::content-type "${WORK_DIR}/Amp 1.kvd")
if(NOT info MATCHES "standard::content-type: ${type}\n")
  message(FATAL_ERROR "a .kvd file is not of type ${type}:\n${info}")
endif()

run(handlers ${path_of_gio} mime ${type})
if(NOT handlers MATCHES "${entry}")
  message(FATAL_ERROR "${entry} is not offered for ${type}:\n${handlers}")
endif()
message(STATUS "*.kvd is ${type}, opened by ${entry}")
