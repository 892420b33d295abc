# add_desktop_test(NAME <name> COMMAND <command...> [ACCESSIBILITY] [TIMEOUT <seconds>]
#                  [ENVIRONMENT <VAR=value...>])
#
# A test of what only a desktop has (the X clipboard and selection, the window manager, the
# accessibility bus): it runs inside tests/desktop/session, on a virtual X server with a window
# manager and a session bus of its own. ACCESSIBILITY turns the desktop's accessibility on first,
# so that the program joins the accessibility bus.
set(DESKTOP_SESSION ${CMAKE_CURRENT_LIST_DIR}/../tests/desktop/session)
set(DESKTOP_ACCESSIBILITY_ON ${CMAKE_CURRENT_LIST_DIR}/../tests/desktop/accessibility-on)
function(add_desktop_test)
  cmake_parse_arguments(T "ACCESSIBILITY" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(wrapper "")
  if(T_ACCESSIBILITY)
    set(wrapper ${DESKTOP_ACCESSIBILITY_ON})
  endif()
  add_test(NAME ${T_NAME} COMMAND ${DESKTOP_SESSION} ${wrapper} ${T_COMMAND})
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "LANG=pt_BR.UTF-8;${T_ENVIRONMENT}" TIMEOUT ${T_TIMEOUT})
endfunction()
