# The temporary and runtime folders of the tests (see tests/CMakeLists.txt), one pair for
# each test in the comma-separated list TESTS, below WURZEL:
#   cmake -DSCHRITT=anlegen -DWURZEL=... -DTESTS=a,b,... [-DABLAGE=...] [-DPROTOKOLLE=...]
#         [-DBAU=...] -P testtmp.cmake
# anlegen: removes whatever an earlier run left there and makes the folders anew, empty
#          (the runtime folders with mode 0700, as a desktop session has them), and
#          ABLAGE, the folder of what tests keep for looking at, and PROTOKOLLE, the
#          folder of what the tests report, empty. Where what an earlier run left
#          cannot be removed (a run as root leaves folders no other user may empty), it
#          fails saying so, and how to remove it (BAU is the build folder).
# leer:    fails, naming test and file, when a test left anything in its folders.
string(REPLACE "," ";" tests "${TESTS}")

# Where what an earlier run left cannot be removed: fails, saying why and how to remove
# it. The usual cause is a run of the tests as another user (root): its folders there are
# its own, and no one else may empty them. The command named removes the whole of what
# such a run leaves, ctest's logs in Testing/ too, whose folder, where root's run made it,
# stops ctest itself.
function(reste_melden)
  if(NOT BAU)
    get_filename_component(BAU "${WURZEL}" DIRECTORY)
  endif()
  set(da "")
  foreach(o IN ITEMS "${WURZEL}" "${PROTOKOLLE}")
    if(o AND EXISTS "${o}")
      list(APPEND da "${o}")
    endif()
  endforeach()
  execute_process(COMMAND id -u OUTPUT_VARIABLE ich OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND find ${da} ! -uid "${ich}" -printf "  %u %p\\n"
                  OUTPUT_VARIABLE fremd ERROR_QUIET)
  set(befehl "  sudo rm -rf ${BAU}/testtmp ${BAU}/testprotokolle ${BAU}/Testing\n")
  if(NOT fremd)
    message(FATAL_ERROR "The tests cannot run: cannot remove what an earlier run left in "
                        "${da}. Remove it, then run the tests again:\n${befehl}")
  endif()
  string(REGEX MATCHALL "[^\n]+\n" zeilen "${fremd}")
  list(LENGTH zeilen n)
  list(SUBLIST zeilen 0 5 zeilen)
  string(REPLACE ";" "" zeilen "${zeilen}")
  message(FATAL_ERROR
    "The tests cannot run: the build folder holds ${n} files or folders of another user, "
    "left by a run of the tests as that user (as root, with sudo, say), which this user "
    "may not remove. The first of them, with their owner:\n${zeilen}"
    "Remove them, then run the tests again:\n${befehl}")
endfunction()

if(SCHRITT STREQUAL "anlegen")
  file(REMOVE_RECURSE "${WURZEL}")
  if(PROTOKOLLE)
    file(REMOVE_RECURSE "${PROTOKOLLE}")
  endif()
  if(EXISTS "${WURZEL}" OR (PROTOKOLLE AND EXISTS "${PROTOKOLLE}"))
    reste_melden()
  endif()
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
