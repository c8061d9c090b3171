# SPDX-FileCopyrightText: 2026 Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs lupdate over the folders whose sources hold what a user reads (every library and window
# room; not the tests, benchmarks or fuzz targets), without line numbers, so that the file changes
# only when a text does.
#   MODE=update: into translations/korvane_en.ts itself; new texts come in unfinished.
#   MODE=check:  into a copy in WORK_DIR, failing on any message left without a finished English
#                translation (a new text, a changed one, or one never translated).
# Usage: cmake -DMODE=update|check -DLUPDATE=... -DSOURCE_DIR=... [-DWORK_DIR=...] -P lupdate.cmake
set(folders)
foreach(folder IN ITEMS core canvas chart info speaker analysis designfile plot output cli app)
  list(APPEND folders "${SOURCE_DIR}/${folder}")
endforeach()

set(ts "${SOURCE_DIR}/translations/korvane_en.ts")
if(MODE STREQUAL "check")
  file(REMOVE_RECURSE "${WORK_DIR}")
  file(MAKE_DIRECTORY "${WORK_DIR}")
  file(COPY_FILE "${ts}" "${WORK_DIR}/korvane_en.ts")
  set(ts "${WORK_DIR}/korvane_en.ts")
endif()
execute_process(
  COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -source-language ja
          -target-language en -extensions cpp,h,ui -I "${SOURCE_DIR}" ${folders} -ts "${ts}"
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR errors)
  message(FATAL_ERROR "lupdate failed (${result}):\n${errors}")
endif()
if(NOT MODE STREQUAL "check")
  return()
endif()

file(READ "${ts}" text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<comment>[^<]*</comment>[ \n]*)?<translation type=\"unfinished\""
       unfinished "${text}")
list(LENGTH unfinished count)
if(count GREATER 0)
  string(REGEX REPLACE "[ \n]*<translation type=\"unfinished\"" "" unfinished "${unfinished}")
  list(JOIN unfinished "\n" shown)
  message(FATAL_ERROR "${count} texts without a finished English translation "
                      "(scripts/update-translations.sh brings them in; translate them there):\n${shown}")
endif()
