# Fails when a test, fuzz or benchmark source writes to a fixed path in the shared
# temporary folder: a string that begins with /tmp, or QDir::temp() (which tests use only
# for fixed names).
# Two users or two runs would meet there, and a test would write through whatever link
# another user put under that name.
#   cmake -DQUELLE=<source tree> -P ohne_tmp_pfade.cmake
file(GLOB_RECURSE quellen
  "${QUELLE}/tests/*.cpp" "${QUELLE}/tests/*.h" "${QUELLE}/tests/*.sh"
  "${QUELLE}/fuzz/*.cpp" "${QUELLE}/fuzz/*.h" "${QUELLE}/fuzz/*.sh"
  "${QUELLE}/testsupport/*.h" "${QUELLE}/bench/*.cpp" "${QUELLE}/bench/*.h")
set(funde "")
foreach(quelle IN LISTS quellen)
  file(STRINGS "${quelle}" zeilen REGEX "[\"']/tmp([/\"']|$)|QDir::temp\\(\\)")
  foreach(zeile IN LISTS zeilen)
    string(STRIP "${zeile}" zeile)
    string(APPEND funde "  ${quelle}: ${zeile}\n")
  endforeach()
endforeach()
if(funde)
  message(FATAL_ERROR "Fixed paths in the shared temporary folder (use a QTemporaryDir, "
                      "or orvtest::ablage() for what is kept for looking at):\n${funde}")
endif()
