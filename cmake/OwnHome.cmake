# Every test runs in folders of its own: tests/home/own-home gives it new, empty home,
# configuration, data, cache, state and runtime folders and removes them after it, so that no
# test reads or writes the user's, whether it runs through ./test or by hand with ctest. The
# wrapping is done here, once, in add_test itself: every test added with it goes through,
# those added later included.
set(OWN_HOME ${CMAKE_CURRENT_LIST_DIR}/../tests/home/own-home)
function(add_test)
  if(NOT ARGV0 STREQUAL "NAME")
    message(FATAL_ERROR "add_test(${ARGV0} ...): use add_test(NAME <name> COMMAND <command> ...)")
  endif()
  cmake_parse_arguments(T "COMMAND_EXPAND_LISTS" "NAME;WORKING_DIRECTORY" "COMMAND;CONFIGURATIONS" ${ARGN})
  list(POP_FRONT T_COMMAND program)
  # A target's name stands for its executable only at the head of the command.
  if(TARGET ${program})
    set(program $<TARGET_FILE:${program}>)
  endif()
  set(options "")
  if(T_WORKING_DIRECTORY)
    list(APPEND options WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
  endif()
  if(T_CONFIGURATIONS)
    list(APPEND options CONFIGURATIONS ${T_CONFIGURATIONS})
  endif()
  if(T_COMMAND_EXPAND_LISTS)
    list(APPEND options COMMAND_EXPAND_LISTS)
  endif()
  _add_test(NAME ${T_NAME} COMMAND ${OWN_HOME} ${program} ${T_COMMAND} ${options})
endfunction()
