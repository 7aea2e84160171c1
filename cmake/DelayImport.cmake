# pontiro_delay_import(TARGET DLL...): TARGET binds each named system DLL (by its import library's
# name: ole32, ws2_32, ...) at the first call into it instead of at load, through MinGW's delay
# imports (dlltool's delay-import libraries and the toolchain's delayimp helper). A program that
# never calls into such a DLL never maps it. Functions only: a DLL's data cannot be delay-bound.
# The delay-import library lists every function of the toolchain's own import library, made once
# at configure time.
if(WIN32 AND NOT PONTIRO_DLLTOOL)
  if(CMAKE_DLLTOOL)
    set(PONTIRO_DLLTOOL ${CMAKE_DLLTOOL})
  else()
    string(REGEX REPLACE "windres$" "dlltool" PONTIRO_DLLTOOL "${CMAKE_RC_COMPILER}")
  endif()
endif()

function(pontiro_delay_import target)
  set(folder ${CMAKE_BINARY_DIR}/delay-import)
  file(MAKE_DIRECTORY ${folder})
  foreach(dll ${ARGN})
    set(delaylib ${folder}/lib${dll}_delay.a)
    if(NOT EXISTS ${delaylib})
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${dll}.a
        OUTPUT_VARIABLE importlib OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      execute_process(COMMAND ${CMAKE_NM} --defined-only ${importlib}
        OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
      # A function has its call thunk ("T Name", 32-bit "T _Name@n") beside its "__imp_" pointer.
      string(REGEX MATCHALL "[0-9a-fA-F]+ T [^\n]+" thunks "${symbols}")
      set(exports "")
      foreach(thunk ${thunks})
        string(REGEX REPLACE "^[0-9a-fA-F]+ T " "" name "${thunk}")
        if(CMAKE_SIZEOF_VOID_P EQUAL 4)
          string(REGEX REPLACE "^_" "" name "${name}")
        endif()
        string(APPEND exports "${name}\n")
      endforeach()
      set(dllname ${dll}.dll)
      file(WRITE ${folder}/${dll}.def "LIBRARY ${dllname}\nEXPORTS\n${exports}")
      execute_process(COMMAND ${PONTIRO_DLLTOOL} -k -d ${folder}/${dll}.def -y ${delaylib} -D ${dllname}
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    target_link_libraries(${target} PRIVATE ${delaylib})
  endforeach()
  target_link_libraries(${target} PRIVATE delayimp)
endfunction()
