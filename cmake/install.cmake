# The installed package: find_package(Quenda2) gives the target Quenda2::Quenda2.

include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Quenda2)
set(header_dir ${CMAKE_INSTALL_INCLUDEDIR}/Quenda2)

install(TARGETS Quenda2 Quenda2Platform EXPORT Quenda2 INCLUDES DESTINATION ${header_dir})
install(EXPORT Quenda2 NAMESPACE Quenda2:: FILE Quenda2Config.cmake DESTINATION ${package_dir})
install(DIRECTORY src/platform src/quenda2 DESTINATION ${header_dir}
        FILES_MATCHING PATTERN *.h PATTERN private EXCLUDE)

write_basic_package_version_file(Quenda2ConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/Quenda2ConfigVersion.cmake DESTINATION ${package_dir})
