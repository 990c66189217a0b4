# Installs the three libraries, their headers with one umbrella header, a
# CMake package (find_package(vobabasis)) and a pkg-config file. Every header
# lies in the package's own folder below the include directory, which the
# CMake targets and the pkg-config file name.
include(CMakePackageConfigHelpers)

set(voba_include_dir "${CMAKE_INSTALL_INCLUDEDIR}/vobabasis")

set(voba_header_roots
  "${PROJECT_SOURCE_DIR}/common/include"
  "${PROJECT_SOURCE_DIR}/source"
  "${PROJECT_SOURCE_DIR}/vobautil/include"
  "${PROJECT_SOURCE_DIR}/vobaplugin/include")

# The umbrella header includes every public header.
set(umbrella_includes "")
foreach(root IN LISTS voba_header_roots)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/*.h")
  list(SORT headers)
  foreach(header IN LISTS headers)
    string(APPEND umbrella_includes "#include \"${header}\"\n")
  endforeach()
  install(DIRECTORY "${root}/" DESTINATION "${voba_include_dir}"
    FILES_MATCHING PATTERN "*.h")
endforeach()
configure_file("${PROJECT_SOURCE_DIR}/cmake/vobabasis.h.in" "${PROJECT_BINARY_DIR}/generated/vobabasis.h" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/generated/vobabasis.h" DESTINATION "${voba_include_dir}")

install(TARGETS vobatext vobautil vobaplugin vobabasis
  EXPORT vobabasisTargets
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
  INCLUDES DESTINATION "${voba_include_dir}")

install(EXPORT vobabasisTargets NAMESPACE vobabasis:: DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/vobabasis")
configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/vobabasisConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/generated/vobabasisConfig.cmake"
  INSTALL_DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/vobabasis"
  PATH_VARS VOBA_PLUGIN_INSTALL_DIR)
write_basic_package_version_file("${PROJECT_BINARY_DIR}/generated/vobabasisConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/generated/vobabasisConfig.cmake"
  "${PROJECT_BINARY_DIR}/generated/vobabasisConfigVersion.cmake"
  DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/vobabasis")

# The pkg-config file finds the prefix relative to itself, so the tree can move.
file(RELATIVE_PATH PC_PREFIX_FROM_PCDIR "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
configure_file("${PROJECT_SOURCE_DIR}/cmake/vobabasis.pc.in" "${PROJECT_BINARY_DIR}/generated/vobabasis.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/generated/vobabasis.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

# The installation's home lists the libraries and the plug-in it is made of,
# as links to their installed files, so that the version report finds them
# there beside the print templates.
file(RELATIVE_PATH home_to_libdir "/prefix/${VOBA_HOME_INSTALL_DIR}" "/prefix/${CMAKE_INSTALL_LIBDIR}")
file(RELATIVE_PATH home_to_plugindir "/prefix/${VOBA_HOME_INSTALL_DIR}" "/prefix/${VOBA_PLUGIN_INSTALL_DIR}")
set(home_links
  "$<TARGET_LINKER_FILE_NAME:vobautil>=${home_to_libdir}/$<TARGET_LINKER_FILE_NAME:vobautil>"
  "$<TARGET_LINKER_FILE_NAME:vobaplugin>=${home_to_libdir}/$<TARGET_LINKER_FILE_NAME:vobaplugin>"
  "$<TARGET_LINKER_FILE_NAME:vobabasis>=${home_to_libdir}/$<TARGET_LINKER_FILE_NAME:vobabasis>"
  "$<TARGET_LINKER_FILE_NAME:vobaplugin_est>=${home_to_plugindir}/$<TARGET_LINKER_FILE_NAME:vobaplugin_est>")
install(CODE "
  set(home \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VOBA_HOME_INSTALL_DIR}\")
  file(MAKE_DIRECTORY \"\${home}\")
  foreach(link IN ITEMS ${home_links})
    string(REPLACE \"=\" \";\" teile \"\${link}\")
    list(GET teile 0 name)
    list(GET teile 1 ziel)
    file(CREATE_LINK \"\${ziel}\" \"\${home}/\${name}\" SYMBOLIC)
  endforeach()")
