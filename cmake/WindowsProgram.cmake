# The Windows side of a Qt program: a window program (no console), with its icon and a version
# resource whose numbers are those of store/Version.h (cmake/Version.cmake).
# suite_windows_program(target description): the icon is drawn by
# cmake/pictures/program_icon.py under the target's name.
function(suite_windows_program target description)
  if(NOT WIN32)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
  set(draw ${PROJECT_SOURCE_DIR}/cmake/pictures/program_icon.py)
  add_custom_command(OUTPUT ${icon} COMMAND Python3::Interpreter ${draw} ${target} ${icon}
                     DEPENDS ${draw} ${PROJECT_SOURCE_DIR}/cmake/pictures/shapes.py
                     COMMENT "Drawing the icon of ${target}")
  set(SUITE_RC_ICON ${icon})
  set(SUITE_RC_NAME ${target})
  set(SUITE_RC_DESCRIPTION "${description}")
  set(SUITE_RC_MAJOR ${SUITE_VERSION_MAJOR})
  set(SUITE_RC_MINOR ${SUITE_VERSION_MINOR})
  set(SUITE_RC_VERSION ${SUITE_VERSION})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${icon})
  target_sources(${target} PRIVATE ${rc})
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
