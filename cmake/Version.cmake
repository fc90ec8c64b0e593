# The suite's version as store/Version.h holds it, the one place it is written:
# SUITE_VERSION_MAJOR, SUITE_VERSION_MINOR and SUITE_VERSION ("27.00", as the programs show it).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../store/Version.h version_lines
     REGEX "k(Major|Minor)Version = [0-9]+;")
foreach(line IN LISTS version_lines)
  if(line MATCHES "kMajorVersion = ([0-9]+);")
    set(SUITE_VERSION_MAJOR ${CMAKE_MATCH_1})
  elseif(line MATCHES "kMinorVersion = ([0-9]+);")
    set(SUITE_VERSION_MINOR ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT DEFINED SUITE_VERSION_MAJOR OR NOT DEFINED SUITE_VERSION_MINOR)
  message(FATAL_ERROR "store/Version.h holds no kMajorVersion and kMinorVersion")
endif()
if(SUITE_VERSION_MINOR LESS 10)
  set(SUITE_VERSION "${SUITE_VERSION_MAJOR}.0${SUITE_VERSION_MINOR}")
else()
  set(SUITE_VERSION "${SUITE_VERSION_MAJOR}.${SUITE_VERSION_MINOR}")
endif()

# The day this version was released, as the man pages, the AppStream metainfo and the package's
# change log give it.
set(SUITE_RELEASE_DATE 2026-12-18)
