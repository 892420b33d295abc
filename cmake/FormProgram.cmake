# form_program(TARGET <ascii name> NAME <deliverable name> FORMS <json...> SOURCES <cpp/h...>
#              [STORM_ANSWERS <text|text...>])
#
# Builds one deliverable: a library with its forms (descriptions embedded) and handlers, an
# executable named exactly after the deliverable, a check of its descriptions, a storm of random
# input, and its install with a desktop entry (title and comment from programs/catalog.tsv).
include(GNUInstallDirs)
function(form_program)
  cmake_parse_arguments(P "" "TARGET;NAME;STORM_ANSWERS" "FORMS;SOURCES" ${ARGN})
  set(lib prog_${P_TARGET})
  add_library(${lib} STATIC ${P_SOURCES})
  target_include_directories(${lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC formruntime)
  # Stored as they are: a description is a few kilobytes, and unpacking one would bring in the
  # decompressor's code at every start.
  qt_add_resources(${lib} forms_${P_TARGET} PREFIX /forms FILES ${P_FORMS} OPTIONS --no-compress)

  string(TOLOWER "${FORMS_DESKTOP_PREFIX}-${P_TARGET}" desktop_id)
  set(main ${CMAKE_CURRENT_BINARY_DIR}/main.cpp)
  file(WRITE ${main}.in
    "#include \"app/application.h\"\n"
    "rt::Project programProject();\n"
    "int main(int argc, char** argv)\n"
    "{\n"
    "    return rt::Application::run(argc, argv, programProject(), {u\"${P_NAME}\"_qs, u\"${desktop_id}\"_qs});\n"
    "}\n")
  configure_file(${main}.in ${main} COPYONLY)
  add_executable(${P_TARGET} ${main})
  target_link_libraries(${P_TARGET} PRIVATE ${lib})
  set_target_properties(${P_TARGET} PROPERTIES OUTPUT_NAME "${P_NAME}" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  forms_runtime_search_path(${P_TARGET})

  set(forms_abs "")
  foreach(f ${P_FORMS})
    list(APPEND forms_abs ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  add_test(NAME "${P_NAME}.descriptions" COMMAND rt_check_forms ${forms_abs})

  # The storm: random real keys and clicks, every box answered; short here, long by hand.
  set(storm_main ${CMAKE_CURRENT_BINARY_DIR}/storm_main.cpp)
  file(WRITE ${storm_main}.in
    "#include \"testing/storm.h\"\n"
    "rt::Project programProject();\n"
    "int main(int argc, char** argv) { return rtStormMain(argc, argv, programProject()); }\n")
  configure_file(${storm_main}.in ${storm_main} COPYONLY)
  add_executable(storm_${P_TARGET} ${storm_main})
  target_link_libraries(storm_${P_TARGET} PRIVATE ${lib} rt_testing)
  add_test(NAME "${P_NAME}.storm" COMMAND storm_${P_TARGET})
  set_tests_properties("${P_NAME}.storm" PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=pt_BR.UTF-8;STORM_EVENTS=${FORMS_STORM_EVENTS};STORM_ANSWERS=${P_STORM_ANSWERS}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} TIMEOUT 600)
  # A share of it on a real desktop, whose clipboard and primary selection the offscreen platform
  # does not have: middle clicks paste, and another program owns the clipboard now and then.
  add_desktop_test(NAME "${P_NAME}.storm-desktop" COMMAND $<TARGET_FILE:storm_${P_TARGET}> TIMEOUT 600
                   ENVIRONMENT "STORM_EVENTS=${FORMS_STORM_DESKTOP_EVENTS}" "STORM_ANSWERS=${P_STORM_ANSWERS}")

  # Installed: the program, its entry in the desktop's menu and its manual page.
  forms_install_program(${P_TARGET})
  forms_desktop_entry(${P_TARGET} "${P_NAME}" ${desktop_id})

  # For the tests made for every program (tests/accessibility).
  set_property(GLOBAL APPEND PROPERTY FORM_PROGRAMS ${P_TARGET})
endfunction()

# form_program_test(TARGET <ascii program target> NAME <deliverable name> SOURCES <cpp...>)
# A Qt Test executable that starts the program's project inside the test process.
function(form_program_test)
  cmake_parse_arguments(T "" "TARGET;NAME" "SOURCES" ${ARGN})
  set(exe test_${T_TARGET})
  add_executable(${exe} ${T_SOURCES})
  target_link_libraries(${exe} PRIVATE prog_${T_TARGET} rt_testing)
  add_test(NAME "${T_NAME}.behaviour" COMMAND ${exe})
  set_tests_properties("${T_NAME}.behaviour" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=pt_BR.UTF-8" TIMEOUT 120)
endfunction()

# form_program_desktop_test(TARGET <ascii program target> NAME <deliverable name> SOURCES <cpp...>)
# The same on a virtual X server of its own (tests/desktop/session), for what the offscreen
# platform hides: the test "<NAME>.desktop".
function(form_program_desktop_test)
  cmake_parse_arguments(T "" "TARGET;NAME" "SOURCES" ${ARGN})
  set(exe test_${T_TARGET}_desktop)
  add_executable(${exe} ${T_SOURCES})
  target_link_libraries(${exe} PRIVATE prog_${T_TARGET} rt_testing)
  add_desktop_test(NAME "${T_NAME}.desktop" COMMAND $<TARGET_FILE:${exe}>)
endfunction()
