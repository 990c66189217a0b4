# Warnings shared by every target of the project.
function(voba_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A shared library made of every .cpp file below the given folders. Its
# headers need C++20, and so do the callers that include them.
function(voba_add_shared_library target)
  cmake_parse_arguments(ARG "" "" "SOURCE_DIRS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_SOURCE_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} SHARED ${sources})
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  target_compile_features(${target} PUBLIC cxx_std_20)
  voba_set_warnings(${target})
  set(exports "${PROJECT_SOURCE_DIR}/cmake/VobaExports.map")
  target_link_options(${target} PRIVATE "LINKER:--version-script=${exports}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${exports}")
  # Every symbol a library uses comes from itself or from what it links, so
  # that the libraries beneath vobabasis never lean on it. The sanitizer
  # runtimes are linked into the programs only, so instrumented builds go
  # without the check.
  if(NOT VOBA_SANITIZE AND NOT VOBA_BUILD_FUZZ)
    target_link_options(${target} PRIVATE LINKER:-z,defs)
  endif()
endfunction()
