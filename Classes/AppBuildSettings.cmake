# Build settings of the application: the advertising accounts and the check-hash
# constants of the saved-data file. Cache variables, so a release build supplies
# its own (-DVESKO_ADMOB_APP_ID=...) without touching code. The ad defaults are
# the networks' public test identifiers. Changing the salts or the seed makes
# every saved balance and saved game read as tampered.
set(VESKO_ADMOB_APP_ID "ca-app-pub-3940256099942544~3347511713" CACHE STRING "AdMob application id")
set(VESKO_ADMOB_BANNER_ID "ca-app-pub-3940256099942544/6300978111" CACHE STRING "AdMob banner ad unit id")
set(VESKO_ADMOB_INTERSTITIAL_ID "ca-app-pub-3940256099942544/1033173712" CACHE STRING "AdMob interstitial ad unit id")
set(VESKO_ADMOB_REWARDED_ID "ca-app-pub-3940256099942544/5224354917" CACHE STRING "AdMob rewarded video ad unit id")
set(VESKO_UNITY_GAME_ID "14851" CACHE STRING "Unity Ads game id")
set(VESKO_CHECK_SALT_1 "mq_vethazor_pilu_kendra_obs" CACHE STRING "First check-hash salt (27 letters and underscores)")
set(VESKO_CHECK_SALT_2 "tarn_ulvexo_brimsa_q_dolent" CACHE STRING "Second check-hash salt (27 letters and underscores)")
set(VESKO_CHECK_SEED "2654435761" CACHE STRING "Seed of the salt shuffle (32-bit unsigned)")
mark_as_advanced(VESKO_CHECK_SALT_1 VESKO_CHECK_SALT_2 VESKO_CHECK_SEED)

foreach(salt VESKO_CHECK_SALT_1 VESKO_CHECK_SALT_2)
  string(LENGTH "${${salt}}" _length)
  if(NOT "${${salt}}" MATCHES "^[A-Za-z_]+$" OR NOT _length EQUAL 27)
    message(FATAL_ERROR "${salt} must be 27 letters and underscores")
  endif()
endforeach()
if(NOT "${VESKO_CHECK_SEED}" MATCHES "^[0-9]+$" OR VESKO_CHECK_SEED GREATER 4294967295)
  message(FATAL_ERROR "VESKO_CHECK_SEED must be a 32-bit unsigned number")
endif()

set(_vesko_app_generated ${PROJECT_BINARY_DIR}/generated-app)
configure_file(${CMAKE_CURRENT_LIST_DIR}/AppBuildSettingsValues.h.in
  ${_vesko_app_generated}/Classes/AppBuildSettingsValues.h @ONLY)
# Private: only Classes/AppBuildSettings.cpp reads the generated header.
target_include_directories(vesko_app PRIVATE ${_vesko_app_generated})
