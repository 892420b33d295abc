# What is installed beside the programs (icon, licence, manual pages, metadata), and the Debian
# package made from the install rules: cpack -G DEB in a build folder.

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${FORMS_PACKAGE})
set(packaging_dir ${CMAKE_SOURCE_DIR}/packaging)

# The suite's icon, for the desktop entries.
foreach(size 16 32 48 64)
  install(FILES runtime/app/icon-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME formsuite.png)
endforeach()
install(FILES runtime/app/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME formsuite.svg)

# The licence, where Debian looks for it, and the history of releases.
install(FILES LICENSE DESTINATION ${doc_dir} RENAME copyright)
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${packaging_dir}/changelog ${changelog}
  COMMAND gzip -9nf ${changelog}
  DEPENDS ${packaging_dir}/changelog VERBATIM)
# The password command's manual page, written by hand (it has options), with the version put in.
configure_file(${packaging_dir}/password-hash.1 ${CMAKE_BINARY_DIR}/man/password-hash.1.in @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/password-hash.1.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/man/password-hash.1.in ${CMAKE_BINARY_DIR}/man/password-hash.1
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/man/password-hash.1
  DEPENDS ${CMAKE_BINARY_DIR}/man/password-hash.1.in VERBATIM)
add_custom_target(suite_documents ALL DEPENDS ${changelog}.gz ${CMAKE_BINARY_DIR}/man/password-hash.1.gz)
install(FILES ${changelog}.gz DESTINATION ${doc_dir})
install(FILES ${CMAKE_BINARY_DIR}/man/password-hash.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Where lintian finds the package's overrides, each with its reason.
install(FILES ${packaging_dir}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${FORMS_PACKAGE})

# AppStream metadata: the suite as one component, launched by each program's desktop entry.
set(FORMS_APPSTREAM_ID org.formprograms.Suite)
get_property(programs GLOBAL PROPERTY FORMS_DESKTOP_ENTRIES)
list(LENGTH programs FORMS_PROGRAM_COUNT)
set(FORMS_LAUNCHABLES "")
foreach(entry ${programs})
  string(APPEND FORMS_LAUNCHABLES "  <launchable type=\"desktop-id\">${entry}.desktop</launchable>\n")
endforeach()
configure_file(${packaging_dir}/metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${FORMS_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${FORMS_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Everything that is installed, and nothing else (no test): what `cmake --install` needs built.
get_property(installed GLOBAL PROPERTY FORMS_INSTALLED_TARGETS)
add_custom_target(deliverables DEPENDS ${installed} formruntime formruntime_print password_hash_tool suite_documents)

# The Debian package.
set(CPACK_PACKAGE_NAME ${FORMS_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Form programs maintainers")
set(CPACK_PACKAGE_CONTACT "the Form programs maintainers <maintainers@form-programs.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small desktop programs, each showing a technique of form programming")
set(CPACK_PACKAGE_DESCRIPTION "A form runtime and ${FORMS_PROGRAM_COUNT} small desktop programs built on it, with
Brazilian Portuguese texts. Each program is one window made from a form
description and a handful of event handlers, and each shows one technique:
a clock, menus and controls made at run time, a picture browser, the
standard dialogs, a parent window with child windows, registration forms,
lists, styling, numeric and date formats, keyboard handling and two access
checks. Each program has an entry in the desktop's menu.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries' dependencies are read from the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${FORMS_LIBDIR})
# The password library is loaded when a password is first checked, never linked, so no binary
# names it: its package is found from the library file, and its dependency read from that
# package's own shlibs line, as for the linked ones.
find_program(DPKG_QUERY dpkg-query)
if(DPKG_QUERY AND SODIUM_LIBRARY)
  file(REAL_PATH ${SODIUM_LIBRARY} sodium_file)
  execute_process(COMMAND ${DPKG_QUERY} -S ${sodium_file} OUTPUT_VARIABLE owner ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE ":.*" "" sodium_package "${owner}")
  file(GLOB shlibs /var/lib/dpkg/info/${sodium_package}.shlibs /var/lib/dpkg/info/${sodium_package}:*.shlibs)
  if(shlibs)
    list(GET shlibs 0 shlibs)
    file(STRINGS ${shlibs} line REGEX "^libsodium ")
    string(REGEX REPLACE "^libsodium [^ ]+ " "" sodium_depends "${line}")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${sodium_depends}")
  endif()
endif()
# Not libraries: the faces the forms are drawn in, the toolkit's Portuguese texts, its Wayland
# platform.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-comfortaa, qt6-translations-l10n, qt6-wayland")
set(CPACK_PROJECT_CONFIG_FILE ${packaging_dir}/cpack-options.cmake)
include(CPack)
