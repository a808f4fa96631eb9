# Fails when the program at PROGRAM loads a Qt library: reads the libraries
# named in its dynamic section (ELF NEEDED, PE "DLL Name") through OBJDUMP.
execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}"
  OUTPUT_VARIABLE headers ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed: ${errors}")
endif()
string(REGEX MATCHALL "(NEEDED|DLL Name:)[ \t]+[^\n]+" loaded "${headers}")
if(NOT loaded)
  message(FATAL_ERROR "no library named in the headers of ${PROGRAM}")
endif()
foreach(entry IN LISTS loaded)
  if(entry MATCHES "Qt")
    message(FATAL_ERROR "${PROGRAM} loads Qt: ${entry}")
  endif()
endforeach()
message(STATUS "${PROGRAM} loads: ${loaded}")
