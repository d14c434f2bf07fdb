# Holiday configuration of calendars and the colour-scheme dialog.
kx_add_test(tav_calendar_holidays_test QT LIBS tavprogram SOURCES
  ${TAV_TEST_ISOLATION}
  ${CMAKE_CURRENT_LIST_DIR}/KXCalendarHolidayConfigTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KXAreaCalendariumSchemaDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KXCalendarHolidayDrawingTest.cpp
)
