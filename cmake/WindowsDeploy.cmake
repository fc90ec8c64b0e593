# The program folder of the Windows build (`cmake --install`): the four programs side by side
# with the Qt DLLs and plugins they load, MinGW's runtime DLLs, Qt's Japanese texts and the
# manuals; the installer packs this folder as it is.
install(TARGETS hatori kibune RUNTIME DESTINATION .)
if(NOT SUITE_QT_PROGRAMS)
  return()
endif()
install(TARGETS rupina towaro RUNTIME DESTINATION .)
# What the setup program (cmake/windows/setup.nsi) takes from this build.
file(WRITE ${PROJECT_BINARY_DIR}/setup-defines.nsh
     "!define VERSION \"${SUITE_VERSION}\"\n"
     "!define PROGRAM_ICON \"${PROJECT_BINARY_DIR}/addressbook/rupina.ico\"\n")
install(FILES ${PROJECT_SOURCE_DIR}/addressbook/manual/rupina.htm
              ${PROJECT_SOURCE_DIR}/converter/manual/towaro.htm DESTINATION .)

foreach(module Core Gui Widgets PrintSupport)
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::${module} RUNTIME DESTINATION .)
endforeach()
set(qt_plugins ${SUITE_WINDOWS_QT}/plugins)
install(FILES ${qt_plugins}/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${qt_plugins}/styles/qwindowsvistastyle.dll DESTINATION styles)
install(FILES ${qt_plugins}/imageformats/qgif.dll ${qt_plugins}/imageformats/qico.dll
              ${qt_plugins}/imageformats/qjpeg.dll DESTINATION imageformats)

# Qt's Japanese texts are the same file on every system: the host's, from Debian.
find_file(SUITE_QT_JAPANESE qtbase_ja.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${SUITE_QT_JAPANESE} DESTINATION translations)
# Qt finds its plugins and texts beside the programs.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/windows/qt.conf DESTINATION .)

# The C++ runtime of the compiler, as the Qt DLLs and the programs use it.
foreach(runtime libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
    message(FATAL_ERROR "${runtime} of ${CMAKE_CXX_COMPILER} not found")
  endif()
  install(FILES ${runtime_path} DESTINATION .)
endforeach()
