# The four programs start each other from their own folder, so they are all built into one:
# build/bin, as they are installed side by side.
function(suite_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()
