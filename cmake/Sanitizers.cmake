# A build for finding memory and undefined-behaviour faults: every target of the suite is
# compiled and linked with the sanitizers named in SUITE_SANITIZE. Any fault ends the test
# that met it (no recovery), so that CTest reports it as a failure.
if(SUITE_SANITIZE)
  add_compile_options(-fsanitize=${SUITE_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SUITE_SANITIZE})
endif()
