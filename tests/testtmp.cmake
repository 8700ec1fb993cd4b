# The temporary and runtime folders of the tests (see tests/CMakeLists.txt), one pair for
# each test in the comma-separated list TESTS, below WURZEL:
#   cmake -DSCHRITT=anlegen -DWURZEL=... -DTESTS=a,b,... [-DABLAGE=...] [-DPROTOKOLLE=...] -P testtmp.cmake
# anlegen: removes whatever an earlier run left there and makes the folders anew, empty
#          (the runtime folders with mode 0700, as a desktop session has them), and
#          ABLAGE, the folder of what tests keep for looking at, and PROTOKOLLE, the
#          folder of what the tests report, empty.
# leer:    fails, naming test and file, when a test left anything in its folders.
string(REPLACE "," ";" tests "${TESTS}")
if(SCHRITT STREQUAL "anlegen")
  file(REMOVE_RECURSE "${WURZEL}")
  set(n 0)
  foreach(test IN LISTS tests)
    file(MAKE_DIRECTORY "${WURZEL}/${n}" "${WURZEL}/${n}-laufzeit")
    file(CHMOD "${WURZEL}/${n}-laufzeit" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    math(EXPR n "${n} + 1")
  endforeach()
  if(ABLAGE)
    file(MAKE_DIRECTORY "${ABLAGE}")
  endif()
  if(PROTOKOLLE)
    file(REMOVE_RECURSE "${PROTOKOLLE}")
    file(MAKE_DIRECTORY "${PROTOKOLLE}")
  endif()
elseif(SCHRITT STREQUAL "leer")
  set(reste "")
  set(n 0)
  foreach(test IN LISTS tests)
    foreach(ordner "${n}" "${n}-laufzeit")
      # Hidden names, links, sockets and folders too.
      file(GLOB_RECURSE da LIST_DIRECTORIES true "${WURZEL}/${ordner}/*")
      foreach(pfad IN LISTS da)
        string(APPEND reste "  ${test}: ${pfad}\n")
      endforeach()
    endforeach()
    math(EXPR n "${n} + 1")
  endforeach()
  if(reste)
    message(FATAL_ERROR "Tests left these behind in their temporary or runtime folders:\n${reste}")
  endif()
  message(STATUS "No test left anything in its temporary or runtime folder.")
else()
  message(FATAL_ERROR "testtmp.cmake: SCHRITT must be anlegen or leer")
endif()
