kx_add_test(tav_calendar_flow_test QT LIBS tavprogram SOURCES
  ${TAV_TEST_ISOLATION}
  KXCalendarDesignSelectionControllerTest.cpp
)
