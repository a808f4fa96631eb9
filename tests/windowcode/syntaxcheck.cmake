# cmake -DCOMPILER=... -DSOURCES=a.cpp;b.cpp -DINCLUDES=dir;dir -P syntaxcheck.cmake
# Fails, naming each source and its first error, when a source does not compile.
if(NOT COMPILER)
  message(FATAL_ERROR "no x86_64-w64-mingw32-g++-posix: install g++-mingw-w64-x86-64-posix")
endif()
set(flags -std=c++20 -fsyntax-only -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII)
# The host's own system folder holds its C library, not Windows'.
list(REMOVE_ITEM INCLUDES /usr/include)
foreach(folder IN LISTS INCLUDES)
  list(APPEND flags -I${folder})
endforeach()
set(failed)
foreach(source IN LISTS SOURCES)
  execute_process(COMMAND ${COMPILER} ${flags} ${source}
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    string(REGEX MATCH "[^\n]*error:[^\n]*" first "${errors}")
    list(APPEND failed "${source}: ${first}")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n" report)
  message(FATAL_ERROR "the window's code does not compile for Windows:\n${report}")
endif()
