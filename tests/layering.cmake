# SPDX-FileCopyrightText: 2026 Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the layering the folders promise: each folder includes only from itself and the folders
# listed for it below, and the libraries without widgets include no widget header (those of
# QtCore only for the ones that must run where no screen or GUI library is: numbers, figures,
# analysis, design files). Run as: cmake -DSOURCE_DIR=... -DQT_INCLUDE_DIR=... -P layering.cmake

cmake_minimum_required(VERSION 3.25)

set(uses_core core)
set(uses_canvas core)
set(uses_chart core canvas)
set(uses_info core)
set(uses_speaker core)
set(uses_analysis core speaker)
set(uses_designfile core speaker)
set(uses_plot core canvas speaker analysis)
set(uses_output core canvas chart info speaker analysis plot)
set(uses_cli core info speaker analysis designfile output translations)
set(uses_app/desktop core)
set(uses_app/widgets app/desktop)
set(uses_app/document core canvas chart speaker analysis designfile output app/desktop app/widgets)
set(uses_app/analysiswindow core canvas speaker analysis plot app/desktop app/widgets)
set(uses_app/forms core canvas chart info speaker analysis app/desktop app/widgets app/document
    app/analysiswindow)
set(uses_app core speaker cli app/desktop app/widgets app/document app/analysiswindow app/forms)

set(core_only core info speaker analysis designfile)
set(no_widgets core canvas chart info speaker analysis designfile plot output cli)

set(faults)
foreach(folder core canvas chart info speaker analysis designfile plot output cli app/desktop app/widgets
               app/document app/analysiswindow app/forms app)
  file(GLOB files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include [<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "^#include \"([a-z]+(/[a-z]+)?)/[a-z0-9_]+\\.h\"")
        set(from "${CMAKE_MATCH_1}")
        if(NOT from STREQUAL folder AND NOT from IN_LIST uses_${folder})
          list(APPEND faults "${file}: ${folder}/ may not include ${from}/: ${line}")
        endif()
      elseif(line MATCHES "^#include <(Q[A-Za-z]+)>")
        set(header "${CMAKE_MATCH_1}")
        if(folder IN_LIST core_only AND NOT EXISTS "${QT_INCLUDE_DIR}/QtCore/${header}")
          list(APPEND faults "${file}: ${folder}/ uses QtCore only: ${line}")
        elseif(folder IN_LIST no_widgets AND EXISTS "${QT_INCLUDE_DIR}/QtWidgets/${header}")
          list(APPEND faults "${file}: ${folder}/ uses no widgets: ${line}")
        endif()
      elseif(line MATCHES "^#include <Qt[A-Za-z]+/" AND folder IN_LIST no_widgets)
        list(APPEND faults "${file}: name the header alone, so the check above sees it: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Layering broken:\n${text}")
endif()
message(STATUS "Layering kept")
