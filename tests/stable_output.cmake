# The test programs' output says the same on every build: no test is named by
# the bytes of its parameter (which change from build to build), and a run
# that meets the suppressed leaks does not print the suppressions.
# cmake -DPROGRAMS=a;b -DTEXT_TEST=program:filter -P stable_output.cmake
set(problems "")
foreach(program ${PROGRAMS})
  execute_process(COMMAND ${program} --gtest_list_tests OUTPUT_VARIABLE listed RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    string(APPEND problems "${program} --gtest_list_tests failed\n")
  endif()
  string(REGEX MATCHALL "[^\n]*GetParam\\(\\) = [0-9]+-byte object <[^\n]*" raw "${listed}")
  foreach(line ${raw})
    string(APPEND problems "${program}: a test named by its parameter's bytes:${line}\n")
  endforeach()
endforeach()
string(REPLACE ":" ";" text_test "${TEXT_TEST}")
list(GET text_test 0 program)
list(GET text_test 1 filter)
execute_process(COMMAND ${program} --gtest_filter=${filter}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  string(APPEND problems "${program} --gtest_filter=${filter} failed:\n${out}${err}\n")
elseif("${out}${err}" MATCHES "Suppressions used")
  string(APPEND problems "${program} --gtest_filter=${filter} printed the leak suppressions\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
