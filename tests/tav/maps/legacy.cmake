# Legacy maps: their track list, edit macro, section dialog and the web view
# under it. The web engine needs a display: that program runs under Xvfb.
# The first program shows no page, so it never loads the web engine.
kx_add_test(tav_maps_legacy_test QT LIBS tavprogram SOURCES
  ${TAV_TEST_ISOLATION}
  ${CMAKE_CURRENT_LIST_DIR}/KXGpxTrackSelectionWidgetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KXLegacyMapFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/KXLocrMapDialogWithoutWebEngineTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KXMacroEditContentLocrMapTest.cpp
)
kx_add_test(tav_maps_legacy_web_test QT LIBS tavprogram LABELS xvfb SOURCES
  ${TAV_TEST_ISOLATION}
  ${CMAKE_CURRENT_LIST_DIR}/KXLegacyWebTestSupport.h
  ${CMAKE_CURRENT_LIST_DIR}/KXLocrMapDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KXMacroEditContentLocrMapMasterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KXNewLocrMapAreaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KXWebViewTest.cpp
)
