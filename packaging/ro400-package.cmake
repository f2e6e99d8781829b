# Files and package fields that only the installed program and its Debian
# package need. Included from the top-level CMakeLists.txt after every folder
# has added its install rules, so the last rule here sees their files.

include(GNUInstallDirs)
set(RO400_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(RO400_APPSTREAM_ID com.example.ro400_config)
set(RO400_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

# AppStream metadata for software centres, and the icon as a drawing for
# every size the PNGs do not cover.
install(FILES ${RO400_PACKAGING_DIR}/${RO400_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${RO400_PACKAGING_DIR}/ro400-config.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Licence and history where Debian keeps them; the changelog compressed
# without a time stamp so the same sources give the same package.
set(RO400_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${RO400_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${CMAKE_COMMAND} -E copy ${RO400_PACKAGING_DIR}/changelog ${CMAKE_BINARY_DIR}/packaging/changelog
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${RO400_PACKAGING_DIR}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(ro400-changelog ALL DEPENDS ${RO400_CHANGELOG_GZ})
install(FILES ${RO400_PACKAGING_DIR}/copyright ${RO400_CHANGELOG_GZ}
        DESTINATION ${RO400_DOC_DIR})

# Man pages are installed plain by the folders that own them; compress every
# one of them here, whatever their names, as Debian requires.
install(CODE "
  file(GLOB _ro400_man_pages \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man*/*.[1-9]\")
  foreach(_page IN LISTS _ro400_man_pages)
    execute_process(COMMAND gzip -9nf \${_page} RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR \"gzip failed on \${_page}\")
    endif()
  endforeach()
")

# A stripped install (cmake --install --strip, and every package) also drops
# the compiler's version notes, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(_program ro400-config ro400ctl ro400-sim)
      set(_file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${_program}\")
      if(EXISTS \${_file})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note \${_file})
      endif()
    endforeach()
  endif()
")
install(FILES ${RO400_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${PROJECT_NAME})

# The metadata must stay valid for software centres, and the installed
# files must fit it: checked with the tests.
find_program(RO400_APPSTREAMCLI appstreamcli)
if(RO400_APPSTREAMCLI)
  add_test(NAME package_metainfo
           COMMAND ${RO400_APPSTREAMCLI} validate --no-net --pedantic
                   ${RO400_PACKAGING_DIR}/${RO400_APPSTREAM_ID}.metainfo.xml)
  add_test(NAME package_install_tree
           COMMAND bash ${RO400_PACKAGING_DIR}/check-install-tree.sh ${CMAKE_BINARY_DIR})
endif()

# Package fields.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"ro400-config is the service tool for the RO400 family of 24 V DC power
supplies with three-phase 400 V or 500 V mains input. Over a serial line it
loads the configuration stored in a supply, lets the technician edit it
(operating-hours signal, power-good threshold, over-current behaviour,
input-voltage limits, programming permission, output-voltage set point and
the events on the signal ports Port1 and Port4), sends it back, fills in the
factory configuration, and saves and opens configuration files. The window
switches between German and English.

The package also contains ro400ctl, which identifies, loads, sends with
read-back and compares supplies from the command line with the same
configuration files, for programming many supplies alike, and ro400-sim, a
simulated supply on a pseudo-terminal to try both programs without one.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/")
# Debug information stays in the build folder, not in the package.
set(CPACK_STRIP_FILES ON)
