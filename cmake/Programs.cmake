# The four programs start each other from their own folder, so they are all built into one:
# build/bin, as they are installed side by side.
function(suite_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# A program started from a desktop's application menu: a desktop entry beside it in build/bin
# with its name, its description and the icon-theme name of its icon. The program's windows
# take the same icon (SUITE_PROGRAM_ICON).
function(suite_desktop_program target name comment icon)
  set(SUITE_ENTRY_NAME "${name}")
  set(SUITE_ENTRY_COMMENT "${comment}")
  set(SUITE_ENTRY_PROGRAM "${PROJECT_BINARY_DIR}/bin/${target}")
  set(SUITE_ENTRY_FOLDER "${PROJECT_BINARY_DIR}/bin")
  set(SUITE_ENTRY_ICON "${icon}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.desktop.in
                 ${PROJECT_BINARY_DIR}/bin/${target}.desktop @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
  target_compile_definitions(${target} PRIVATE SUITE_PROGRAM_ICON="${icon}")
endfunction()

# A file that is installed beside the programs (a manual): copied into build/bin, or into a
# folder of build/bin when a second argument names one.
function(suite_program_file file)
  get_filename_component(name ${file} NAME)
  set(folder ${PROJECT_BINARY_DIR}/bin)
  if(ARGC GREATER 1)
    set(folder ${folder}/${ARGV1})
  endif()
  configure_file(${file} ${folder}/${name} COPYONLY)
endfunction()
