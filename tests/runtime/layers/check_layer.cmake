# Compiles a file that includes one header, with a layer's own include folders: the header below
# must build, the one above must not be found.
set(flags -std=c++20 -fPIC -fsyntax-only -x c++)
foreach(dir ${dirs})
  list(APPEND flags -I${dir})
endforeach()
execute_process(COMMAND ${compiler} ${flags} -include ${below} /dev/null
                RESULT_VARIABLE below_result ERROR_VARIABLE below_error)
if(NOT below_result EQUAL 0)
  message(FATAL_ERROR "${below} does not build in this layer:\n${below_error}")
endif()
execute_process(COMMAND ${compiler} ${flags} -include ${above} /dev/null
                RESULT_VARIABLE above_result ERROR_VARIABLE above_error)
if(above_result EQUAL 0)
  message(FATAL_ERROR "${above}, of a layer above, builds in this layer")
endif()
if(NOT above_error MATCHES "${above}: No such file")
  message(FATAL_ERROR "${above} failed for another reason than its being out of reach:\n${above_error}")
endif()
