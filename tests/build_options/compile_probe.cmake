# cmake -DCOMPILE_COMMANDS=FILE -DPROBE=SOURCE -DEXPECTED=error|warning -P
#
# Runs the compile command that the compilation database COMMANDS holds for
# PROBE, in its folder, and fails unless the outcome is EXPECTED: "error",
# the probe's unused variable is reported as an error and the compile fails;
# "warning", it is reported as a warning and the compile succeeds.
foreach(argument COMPILE_COMMANDS PROBE EXPECTED)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "compile_probe.cmake needs -D${argument}=...")
  endif()
endforeach()

file(READ "${COMPILE_COMMANDS}" database)
# The database is a list of flat objects, one a source; the probe's path
# ends its "file" (and its "command") value.
string(FIND "${database}" "${PROBE}\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${COMPILE_COMMANDS} has no compile command for "
                      "${PROBE}")
endif()
string(SUBSTRING "${database}" 0 ${at} before)
string(FIND "${before}" "{" begin REVERSE)
string(SUBSTRING "${database}" ${at} -1 after)
string(FIND "${after}" "}" end)
math(EXPR length "${at} + ${end} + 1 - ${begin}")
string(SUBSTRING "${database}" ${begin} ${length} entry)
string(JSON directory GET "${entry}" directory)
string(JSON command GET "${entry}" command)
separate_arguments(command UNIX_COMMAND "${command}")

# In the C locale the compiler's messages are the English ones matched below.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${command}
  WORKING_DIRECTORY "${directory}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
list(JOIN command " " shown)
message(STATUS "${shown}\nexit status ${result}\n${output}")

if(EXPECTED STREQUAL "error")
  if(result EQUAL 0 OR NOT output MATCHES "error: unused variable")
    message(FATAL_ERROR "The build's warning setup let a warning of ours "
                        "through: FLUMARA_WARNINGS_AS_ERRORS is on, and the "
                        "unused variable of the probe did not stop its "
                        "compile as an error.")
  endif()
elseif(EXPECTED STREQUAL "warning")
  if(NOT result EQUAL 0 OR NOT output MATCHES "warning: unused variable")
    message(FATAL_ERROR "The probe's unused variable should compile with a "
                        "warning, FLUMARA_WARNINGS_AS_ERRORS being off.")
  endif()
else()
  message(FATAL_ERROR "EXPECTED is error or warning, not '${EXPECTED}'")
endif()
