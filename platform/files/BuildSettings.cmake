# Build settings of the engine services: the file-layer keys and the facts the
# Java-side stand-in answers. They live here, once, as cache variables so that a
# release build can supply its own values (-DVESKO_RESOURCE_KEY=...) without
# touching code. The defaults are the values the shipped files were made with;
# changing them makes existing resources and saved games unreadable.
set(VESKO_RESOURCE_KEY "lt2m9nz5zyvulflw0cz8bt90c9bm5acp" CACHE STRING
  "XXTEA key of resource files that start with 0xFF (32 lower-case letters and digits)")
set(VESKO_SAVE_KEY "v4kj9mnetl3lqx5a77t0s4xjh0qtzpli" CACHE STRING
  "Key of the saved-data text cipher (32 lower-case letters and digits)")
set(VESKO_BUNDLE_ID "com.dormek.vesko" CACHE STRING "Application bundle id")
set(VESKO_BUILD_CODE "1" CACHE STRING "Build number answered by getBuildCode")
set(VESKO_VERSION_CODE "1" CACHE STRING "Version code answered by the platform plug-in")
set(VESKO_VERSION_NAME "1.0" CACHE STRING "Version name answered by the platform plug-in")
mark_as_advanced(VESKO_RESOURCE_KEY VESKO_SAVE_KEY)

foreach(key VESKO_RESOURCE_KEY VESKO_SAVE_KEY)
  if(NOT "${${key}}" MATCHES "^[a-z0-9]+$")
    message(FATAL_ERROR "${key} must be lower-case letters and digits")
  endif()
endforeach()

set(_vesko_generated ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettingsValues.h.in
  ${_vesko_generated}/platform/files/BuildSettingsValues.h @ONLY)

find_package(PkgConfig REQUIRED)
pkg_check_modules(VESKO_PLIST REQUIRED IMPORTED_TARGET GLOBAL libplist-2.0)
find_package(nlohmann_json REQUIRED)

# Private: only the file layer's BuildSettings.cpp reads the generated header.
target_include_directories(platform PRIVATE ${_vesko_generated})
target_link_libraries(platform PRIVATE PkgConfig::VESKO_PLIST PUBLIC nlohmann_json::nlohmann_json)
