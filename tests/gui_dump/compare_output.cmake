# Runs gui_dump with ARGS (a ;-list) and compares what it prints with the
# file EXPECTED and its exit status with STATUS.
execute_process(COMMAND ${GUI_DUMP} ${ARGS}
                OUTPUT_VARIABLE printed RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT printed STREQUAL expected)
  message(FATAL_ERROR "gui_dump ${ARGS} printed:\n${printed}\nexpected:\n${expected}")
endif()
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "gui_dump ${ARGS} ended with ${status}, not ${STATUS}")
endif()
