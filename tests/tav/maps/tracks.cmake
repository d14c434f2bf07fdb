# The track editor and the track list of tile maps.
kx_add_test(tav_maps_tracks_test QT LIBS tavprogram SOURCES
  ${TAV_TEST_ISOLATION}
  ${CMAKE_CURRENT_SOURCE_DIR}/KXGPXTrackConfigurationEditorTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/KXGpxTrackSelectionWidgetOsmTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/KXTrackFileReaderTest.cpp
)
