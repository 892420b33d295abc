# Where the suite installs, and how its programs find the runtime from wherever they are copied.
#
# The runtime library and its print module are the suite's own (nothing else links them): they go
# into a folder of the suite's under lib/, not into the public library folder.
set(FORMS_PACKAGE form-programs)
set(FORMS_LIBDIR lib/${FORMS_PACKAGE})
# Each program's desktop entry is formsuite-<target in lower case>.desktop; the program is told
# its name at start, for the window's application id.
set(FORMS_DESKTOP_PREFIX formsuite)

# A program looks for the runtime in one absolute folder: the build tree's lib/ where it was
# built, the install prefix's ${FORMS_LIBDIR} once installed. So a copy of it starts from any
# folder, and the folder it is started from is never searched. The install prefix is known only
# when installing (cmake --install --prefix), so the folder is rewritten in place then; the
# build tree's entry is written long enough to leave room for it. The room is made of "/." steps,
# which name the same folder: padding with empty entries (as CMake's own padding does) would
# make the loader search the current folder.
set(FORMS_RPATH_ROOM 1000)
function(forms_runtime_search_path target)
  set(path "${CMAKE_BINARY_DIR}/lib")
  string(LENGTH "${path}" length)
  while(length LESS FORMS_RPATH_ROOM)
    string(APPEND path "/.")
    math(EXPR length "${length} + 2")
  endwhile()
  set_target_properties(${target} PROPERTIES SKIP_BUILD_RPATH ON BUILD_WITH_INSTALL_RPATH OFF INSTALL_RPATH "")
  target_link_options(${target} PRIVATE "LINKER:-rpath,${path}")
endfunction()

# Installs a program into bin/, its search path turned to the install prefix's runtime folder.
function(forms_install_program target)
  set_property(GLOBAL APPEND PROPERTY FORMS_INSTALLED_TARGETS ${target})
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(file \"\$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\")
    set(new \"\${prefix}/${FORMS_LIBDIR}\")
    string(LENGTH \"\${new}\" length)
    if(length GREATER ${FORMS_RPATH_ROOM})
      message(FATAL_ERROR \"the install prefix is too long for the programs' search path (at most ${FORMS_RPATH_ROOM} characters with /${FORMS_LIBDIR})\")
    endif()
    file(READ_ELF \"\${file}\" RUNPATH old)
    if(NOT old STREQUAL new)
      file(RPATH_CHANGE FILE \"\${file}\" OLD_RPATH \"\${old}\" NEW_RPATH \"\${new}\")
    endif()")
endfunction()

# A program's line of programs/catalog.tsv: its title, what it shows and its keywords.
function(forms_catalog_line name)
  # Configured again when the catalog changes, or an edited line would never reach the entry.
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/programs/catalog.tsv)
  file(READ ${CMAKE_SOURCE_DIR}/programs/catalog.tsv catalog)
  # The keywords are ended by ";", which a CMake list would split at: kept aside while the
  # file is cut into lines.
  string(REPLACE ";" "<semicolon>" catalog "${catalog}")
  string(REPLACE "\n" ";" catalog "${catalog}")
  foreach(line ${catalog})
    if(line MATCHES "^([^\t]*)\t([^\t]*)\t([^\t]*)\t([^\t]*)$")
      if(NOT CMAKE_MATCH_1 STREQUAL name)
        continue()
      endif()
      set(catalog_title "${CMAKE_MATCH_2}" PARENT_SCOPE)
      set(catalog_comment "${CMAKE_MATCH_3}" PARENT_SCOPE)
      string(REPLACE "<semicolon>" ";" keywords "${CMAKE_MATCH_4}")
      set(catalog_keywords "${keywords}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${name} has no line of four columns in programs/catalog.tsv")
endfunction()

# The program's entry in the desktop's menu, and its manual page, made at build time from its
# catalog line.
function(forms_desktop_entry target name desktop_id)
  forms_catalog_line("${name}")
  # One main category, so that a menu lists the program once. The window's class is the
  # deliverable's name, which the program sets at start, as its application id is the entry's.
  set(entry "[Desktop Entry]\nType=Application\nName=${catalog_title}\nComment=${catalog_comment}\n")
  string(APPEND entry "Keywords=${catalog_keywords}\nIcon=formsuite\nCategories=Education;ComputerScience;\n")
  string(APPEND entry "StartupWMClass=${name}\nTerminal=false\n")
  install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(dir \"\$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_DATADIR}/applications\")
    file(MAKE_DIRECTORY \"\${dir}\")
    file(WRITE \"\${dir}/${desktop_id}.desktop\" \"${entry}Exec=\\\"\${prefix}/${CMAKE_INSTALL_BINDIR}/${name}\\\"\\n\")
    message(STATUS \"Installing: \${dir}/${desktop_id}.desktop\")")

  set(page ${CMAKE_BINARY_DIR}/man/${name}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DCATALOG=${CMAKE_SOURCE_DIR}/programs/catalog.tsv
            -DVERSION=${PROJECT_VERSION} -DOUT=${page} -P ${FORMS_MAN_PAGE_SCRIPT}
    COMMAND gzip -9nf ${page}
    DEPENDS ${CMAKE_SOURCE_DIR}/programs/catalog.tsv ${FORMS_MAN_PAGE_SCRIPT} VERBATIM)
  add_custom_target(man_${target} ALL DEPENDS ${page}.gz)
  set_property(GLOBAL APPEND PROPERTY FORMS_INSTALLED_TARGETS man_${target})
  set_property(GLOBAL APPEND PROPERTY FORMS_DESKTOP_ENTRIES ${desktop_id})
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
set(FORMS_MAN_PAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ManPage.cmake)
