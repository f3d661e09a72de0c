# The two store pages the game opens: its own page (rating) and the publisher's list of
# games (more games). Build settings, so another store or publisher needs no code change.
set(VESKO_STORE_APP_URL "https://play.google.com/store/apps/details?id=com.dormek.vesko" CACHE STRING
  "This game's page in the store (the rating prompt and the menu open it)")
set(VESKO_STORE_PUBLISHER_URL "https://play.google.com/store/apps/developer?id=Dormek" CACHE STRING
  "The publisher's page listing its other games (the more-games buttons open it)")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/StoreAddresses.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "VESKO_STORE_APP_URL=\"${VESKO_STORE_APP_URL}\"" "VESKO_STORE_PUBLISHER_URL=\"${VESKO_STORE_PUBLISHER_URL}\"")
