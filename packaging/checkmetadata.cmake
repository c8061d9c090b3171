# SPDX-FileCopyrightText: 2026 Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks what software centres and menus read about Korvane, in both its languages: the metainfo
# is valid AppStream, and every text a user reads there, in the desktop entry and in the design
# file type has its Japanese beside the English default, so a Japanese desktop never falls back to
# English for one of them.
# Run as: cmake -DSOURCE_DIR=<packaging folder> [-DAPPSTREAMCLI=<appstreamcli>] -P checkmetadata.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
set(id io.github.korvane.Korvane)

set(failures 0)
macro(fail text)
  message(SEND_ERROR "${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net "${SOURCE_DIR}/${id}.metainfo.xml"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    fail("${id}.metainfo.xml is not valid AppStream:\n${output}")
  endif()
endif()

# The desktop entry: each translatable key given in English is given in Japanese too.
file(STRINGS "${SOURCE_DIR}/${id}.desktop" lines)
foreach(key IN ITEMS Name GenericName Comment Keywords)
  set(given "${lines}")
  list(FILTER given INCLUDE REGEX "^${key}(\\[ja\\])?=")
  set(english FALSE)
  set(japanese FALSE)
  foreach(line IN LISTS given)
    if(line MATCHES "^${key}=")
      set(english TRUE)
    else()
      set(japanese TRUE)
    endif()
  endforeach()
  if(english AND NOT japanese)
    fail("${id}.desktop has ${key}= without ${key}[ja]=")
  endif()
endforeach()

# XML: as many Japanese elements as English ones, for each element a user reads.
function(check_pairs file)
  file(READ "${SOURCE_DIR}/${file}" text)
  foreach(element IN LISTS ARGN)
    string(REGEX MATCHALL "<${element}>" english "${text}")
    string(REGEX MATCHALL "<${element} xml:lang=\"ja\">" japanese "${text}")
    list(LENGTH english english)
    list(LENGTH japanese japanese)
    if(NOT english EQUAL japanese)
      fail("${file}: ${english} <${element}> in English, ${japanese} in Japanese")
      set(failures ${failures} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()
check_pairs(${id}.metainfo.xml name summary p caption)
check_pairs(${id}.mime.xml comment)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} fault(s) in the desktop metadata")
endif()
message(STATUS "Desktop entry, metainfo and file type: valid, in English and Japanese")
