# The four programs start each other from their own folder, so they are all built into one:
# build/bin, as they are installed side by side.
function(suite_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# The desktop's name of the suite's programs: their desktop entries, icons and AppStream
# components are named by it followed by the program's name ("jp.kumohane.rupina").
set(SUITE_DESKTOP_ID_PREFIX "jp.kumohane.")

# A program started from a desktop's application menu, with its name, its kind of program,
# its description and the words a menu search finds it by (separated by ";"). Its icon
# install/icons/<target>.svg is built into the program as the windows' icon. Two desktop entries are made: one beside the program in build/bin, which
# starts it from the build tree, and one for the installed program (build/desktop, installed
# by cmake/Install.cmake), which starts it by its name from the installed bin/.
function(suite_desktop_program target name generic_name comment keywords)
  set(id "${SUITE_DESKTOP_ID_PREFIX}${target}")
  set(icon_file "${PROJECT_SOURCE_DIR}/install/icons/${target}.svg")
  set(SUITE_ENTRY_NAME "${name}")
  set(SUITE_ENTRY_GENERIC_NAME "${generic_name}")
  set(SUITE_ENTRY_COMMENT "${comment}")
  set(SUITE_ENTRY_KEYWORDS "${keywords}")
  set(SUITE_ENTRY_PROGRAM "${target}")

  set(SUITE_ENTRY_START "Exec=\"${PROJECT_BINARY_DIR}/bin/${target}\"\nPath=${PROJECT_BINARY_DIR}/bin")
  set(SUITE_ENTRY_ICON "${icon_file}")
  configure_file(${PROJECT_SOURCE_DIR}/install/desktop/program.desktop.in
                 ${PROJECT_BINARY_DIR}/bin/${target}.desktop @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
  set(SUITE_ENTRY_START "TryExec=${target}\nExec=${target}")
  set(SUITE_ENTRY_ICON "${id}")
  configure_file(${PROJECT_SOURCE_DIR}/install/desktop/program.desktop.in
                 ${PROJECT_BINARY_DIR}/desktop/${id}.desktop @ONLY)
  set_property(GLOBAL APPEND PROPERTY SUITE_DESKTOP_PROGRAMS ${target})

  qt_add_resources(${target} "${target}_icon" PREFIX /icons BASE ${PROJECT_SOURCE_DIR}/install/icons
                   FILES ${icon_file})
  target_compile_definitions(${target} PRIVATE SUITE_PROGRAM_ICON=":/icons/${target}.svg"
                                               SUITE_DESKTOP_ID="${id}")
endfunction()

# A file that is installed beside the programs (a manual): copied into build/bin, or into a
# folder of build/bin when a second argument names one.
function(suite_program_file file)
  get_filename_component(name ${file} NAME)
  set(folder .)
  if(ARGC GREATER 1)
    set(folder ${ARGV1})
  endif()
  configure_file(${file} ${PROJECT_BINARY_DIR}/bin/${folder}/${name} COPYONLY)
  # For the install rules: the file, and its folder under the program folder.
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAM_FILES "${folder}/${name}")
endfunction()
