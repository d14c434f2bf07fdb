# Details of tile maps: place search, beeline, styles, the details page and
# the dialog that marks a search result.
kx_add_test(tav_maps_osm_test QT LIBS tavprogram SOURCES
  ${TAV_TEST_ISOLATION}
  ${CMAKE_CURRENT_LIST_DIR}/KXDetailsWidgetOsmTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KXOsmSearchResultDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KXOsmSearchTest.cpp
)
