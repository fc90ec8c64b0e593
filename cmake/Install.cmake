# How the suite installs on Linux (cmake --install, and the Debian package of Package.cmake).
#
# The programs start each other, and find their manuals, in their own folder, and name their
# work folder ($XDG_CONFIG_HOME/<last component of that folder>) after it. So all four go into
# one program folder of their own, lib/kumohane, with the manuals beside them: the work folder
# becomes ~/.config/kumohane. bin/ holds relative links to them; a program started through a
# link still finds its real folder, since the running executable's path is read from the system.
include(GNUInstallDirs)

set(SUITE_INSTALL_PROGRAM_DIR "lib/kumohane" CACHE STRING
    "Folder of the programs and their manuals, under the installation prefix")
set(SUITE_PACKAGE_NAME kumohane)
set(suite_programs rupina towaro hatori kibune)
set(staged ${PROJECT_BINARY_DIR}/install)

# cmake --install and the package take what the build made; they build nothing themselves.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS ${suite_programs} RUNTIME DESTINATION ${SUITE_INSTALL_PROGRAM_DIR})
get_property(program_files GLOBAL PROPERTY SUITE_PROGRAM_FILES)
foreach(file IN LISTS program_files)
  get_filename_component(folder ${file} DIRECTORY)
  install(FILES ${PROJECT_BINARY_DIR}/bin/${file} DESTINATION ${SUITE_INSTALL_PROGRAM_DIR}/${folder})
endforeach()

file(RELATIVE_PATH bin_to_programs /${CMAKE_INSTALL_BINDIR} /${SUITE_INSTALL_PROGRAM_DIR})
foreach(program IN LISTS suite_programs)
  file(MAKE_DIRECTORY ${staged}/bin)
  file(CREATE_LINK ${bin_to_programs}/${program} ${staged}/bin/${program} SYMBOLIC)
  install(FILES ${staged}/bin/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/install/icons/${program}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${SUITE_DESKTOP_ID_PREFIX}${program}.svg)
endforeach()

# The menu entries and the AppStream components of the window programs.
get_property(desktop_programs GLOBAL PROPERTY SUITE_DESKTOP_PROGRAMS)
foreach(program IN LISTS desktop_programs)
  set(id ${SUITE_DESKTOP_ID_PREFIX}${program})
  install(FILES ${PROJECT_BINARY_DIR}/desktop/${id}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${PROJECT_SOURCE_DIR}/install/desktop/${id}.metainfo.xml.in
                 ${staged}/metainfo/${id}.metainfo.xml @ONLY)
  install(FILES ${staged}/metainfo/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()

# The man pages, English and Japanese, compressed as Debian installs them.
find_program(SUITE_GZIP gzip REQUIRED)
set(man_pages)
foreach(language IN ITEMS "" ja)
  if(language)
    string(APPEND language /)
  endif()
  foreach(program IN LISTS suite_programs)
    set(source ${PROJECT_SOURCE_DIR}/install/man/${language}${program}.1)
    set(page ${staged}/man/${language}${program}.1)
    configure_file(${source} ${page} @ONLY)
    add_custom_command(OUTPUT ${page}.gz
                       COMMAND ${SUITE_GZIP} -9 -n -f -k ${page}
                       DEPENDS ${page} VERBATIM)
    list(APPEND man_pages ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}man1)
  endforeach()
endforeach()

# The package's documents: its copyright and its change log (a Debian package must have both).
execute_process(COMMAND date -u -R -d ${SUITE_RELEASE_DATE}
                OUTPUT_VARIABLE SUITE_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/install/debian/changelog.in ${staged}/doc/changelog @ONLY)
add_custom_command(OUTPUT ${staged}/doc/changelog.gz
                   COMMAND ${SUITE_GZIP} -9 -n -f -k ${staged}/doc/changelog
                   DEPENDS ${staged}/doc/changelog VERBATIM)
add_custom_target(suite_install_files ALL DEPENDS ${man_pages} ${staged}/doc/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/install/debian/copyright ${staged}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${SUITE_PACKAGE_NAME})
