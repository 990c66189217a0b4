# Lists the dynamic symbols that a library defines. Fails on a symbol of
# Boost or of any detail namespace, which would let a caller bind to the
# library's copies of code that is not its own, and on a missing symbol that
# callers need. NM names the nm program, LIBRARY the library file, NEEDED the
# symbols, demangled and separated by "|", that must be among them.
execute_process(COMMAND "${NM}" -D --defined-only -C "${LIBRARY}"
  RESULT_VARIABLE result OUTPUT_VARIABLE symbols ERROR_VARIABLE error)
if(NOT result EQUAL 0 OR symbols STREQUAL "")
  message(FATAL_ERROR "no dynamic symbols read from ${LIBRARY}: ${error}")
endif()

string(FIND "${symbols}" "boost::" boost)
string(FIND "${symbols}" "detail::" detail)
if(NOT boost EQUAL -1 OR NOT detail EQUAL -1)
  string(REGEX MATCHALL "[^\n]*(boost::|detail::)[^\n]*" foreign "${symbols}")
  list(LENGTH foreign count)
  list(SUBLIST foreign 0 20 shown)
  list(JOIN shown "\n  " shown)
  message(FATAL_ERROR "${LIBRARY} exports ${count} symbols of Boost or of a detail namespace:\n  ${shown}")
endif()

string(REPLACE "|" ";" needed "${NEEDED}")
foreach(name IN LISTS needed)
  string(FIND "${symbols}" " ${name}\n" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "${LIBRARY} does not export ${name}")
  endif()
endforeach()
