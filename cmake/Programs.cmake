# The four programs start each other from their own folder, so they are all built into one:
# build/bin, as they are installed side by side.
function(suite_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# A file that is installed beside the programs (a manual): copied into build/bin.
function(suite_program_file file)
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${PROJECT_BINARY_DIR}/bin/${name} COPYONLY)
endfunction()
