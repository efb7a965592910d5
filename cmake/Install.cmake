# Installs the table library and the stand-in platform with their headers, a CMake package
# (ZelDbTables, targets ZelDbTables::dbTbl and ZelDbTables::dbplatform) and pkg-config files
# (dbTbl, dbplatform). The stand-in is installed as a component of its own ("standin") with
# files of its own, so that an installation can leave it out for the product's access layer.
include(CMakePackageConfigHelpers)

set(ZELDB_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZelDbTables)
set(ZELDB_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The mark tells the package's configuration that a ZelDbTables::dbplatform defined before it,
# from these targets installed in another prefix, is the stand-in.
set_target_properties(dbplatform PROPERTIES ZELDB_STANDIN ON EXPORT_PROPERTIES ZELDB_STANDIN)
install(TARGETS dbplatform EXPORT ZelDbTablesStandInTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/include/dbplatform
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT standin)
install(EXPORT ZelDbTablesStandInTargets NAMESPACE ZelDbTables::
  DESTINATION ${ZELDB_CMAKE_DIR} COMPONENT standin)

install(TARGETS dbTbl EXPORT ZelDbTablesTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT tables)
# The framework headers and every table's header (Db/Tbl/, no extension).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/source/include/Db
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT tables)
install(EXPORT ZelDbTablesTargets NAMESPACE ZelDbTables::
  DESTINATION ${ZELDB_CMAKE_DIR} COMPONENT tables)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZelDbTablesConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZelDbTablesConfig.cmake INSTALL_DESTINATION ${ZELDB_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelDbTablesConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZelDbTablesConfig.cmake
              ${PROJECT_BINARY_DIR}/ZelDbTablesConfigVersion.cmake
  DESTINATION ${ZELDB_CMAKE_DIR} COMPONENT tables)

# The pkg-config files find the prefix from their own place, so that an installation can be
# moved and `cmake --install --prefix` needs no new configuration.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(ZELDB_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  set(ZELDB_PC_LIBDIR "${CMAKE_INSTALL_FULL_LIBDIR}")
  set(ZELDB_PC_INCLUDEDIR "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
else()
  file(RELATIVE_PATH ZELDB_PC_UP /${ZELDB_PKGCONFIG_DIR} /)
  string(REGEX REPLACE "/$" "" ZELDB_PC_UP "${ZELDB_PC_UP}")
  set(ZELDB_PC_PREFIX "\${pcfiledir}/${ZELDB_PC_UP}")
  set(ZELDB_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  set(ZELDB_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
foreach(pc dbTbl dbplatform)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/dbplatform.pc DESTINATION ${ZELDB_PKGCONFIG_DIR} COMPONENT standin)
install(FILES ${PROJECT_BINARY_DIR}/dbTbl.pc DESTINATION ${ZELDB_PKGCONFIG_DIR} COMPONENT tables)
