# Installs the built project into a fresh prefix, then builds and runs a
# consumer against it, once through the CMake package and once through
# pkg-config; builds the installed sample plug-in and runs the consumer with
# it; then moves the installed tree and does it all once more. The consumer
# runs with the installation's home, without VOBA_PLUGIN_DIR and without a
# vk.ini, so that it finds the installed plug-in beside the libraries.
set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
  message(STATUS "${out}")
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")

# Every header lies in the package's own folder.
file(GLOB include_entries RELATIVE "${prefix}/${INCLUDEDIR}" "${prefix}/${INCLUDEDIR}/*")
if(NOT include_entries STREQUAL "vobabasis")
  message(FATAL_ERROR "${prefix}/${INCLUDEDIR} holds ${include_entries}, not only vobabasis")
endif()

unset(ENV{VOBA_PLUGIN_DIR})

# Builds the consumer both ways against the installation in `root` and runs
# it there; `name` keeps the builds of the two rounds apart.
function(check_installation root name)
  set(ENV{VOBA_HOME} "${root}/${HOME_DIR}")
  set(ENV{VOBA_LOG_HOME} "${WORK_DIR}/log-${name}")
  file(MAKE_DIRECTORY "${WORK_DIR}/log-${name}")
  if(EXISTS "${root}/${HOME_DIR}/vk.ini")
    message(FATAL_ERROR "the installation's home holds a vk.ini")
  endif()
  set(flags "-DCMAKE_CXX_FLAGS=${SANITIZE_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${SANITIZE_FLAGS}"
            "-DCMAKE_SHARED_LINKER_FLAGS=${SANITIZE_FLAGS}")

  run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/consumer-${name}" -G Ninja
      "-DCMAKE_PREFIX_PATH=${root}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" ${flags})
  run(${CMAKE_COMMAND} --build "${WORK_DIR}/consumer-${name}")
  run("${WORK_DIR}/consumer-${name}/consumer" "${root}/${PLUGIN_DIR}")

  set(ENV{PKG_CONFIG_PATH} "${root}/${LIBDIR}/pkgconfig")
  execute_process(COMMAND pkg-config --cflags --libs vobabasis OUTPUT_VARIABLE pc_flags RESULT_VARIABLE result
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pkg-config does not know vobabasis")
  endif()
  separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
  run("${CXX_COMPILER}" ${SANITIZE_FLAGS} "${SOURCE_DIR}/consumer.cpp" ${pc_flags} -o "${WORK_DIR}/consumer-pkg-${name}")
  run("${WORK_DIR}/consumer-pkg-${name}" "${root}/${PLUGIN_DIR}")

  # The sample plug-in as installed beside the documentation, built on its
  # own against the installation and loaded from its build's plug-in directory.
  set(sample "${WORK_DIR}/sample-${name}")
  run(${CMAKE_COMMAND} -S "${root}/${DOC_DIR}/sample-plugin" -B "${sample}" -G Ninja
      "-DCMAKE_PREFIX_PATH=${root}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" ${flags})
  run(${CMAKE_COMMAND} --build "${sample}")
  set(ENV{VOBA_PLUGIN_DIR} "${sample}/plugins")
  run("${WORK_DIR}/consumer-${name}/consumer" "${sample}/plugins")
  unset(ENV{VOBA_PLUGIN_DIR})
endfunction()

check_installation("${prefix}" installed)
file(RENAME "${prefix}" "${WORK_DIR}/moved")
check_installation("${WORK_DIR}/moved" moved)

# The sample's own install puts it into the installation's plug-in directory.
file(REMOVE_RECURSE "${WORK_DIR}/moved/${PLUGIN_DIR}")
run(${CMAKE_COMMAND} --install "${WORK_DIR}/sample-moved")
run("${WORK_DIR}/consumer-moved/consumer" "${WORK_DIR}/moved/${PLUGIN_DIR}")
