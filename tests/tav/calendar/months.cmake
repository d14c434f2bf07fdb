kx_add_test(tav_calendar_months_test QT LIBS tavprogram_shared SOURCES
  ${TAV_TEST_ISOLATION}
  KXDesignCalendarMonthsTest.cpp
)
target_include_directories(tav_calendar_months_test PRIVATE ../production)
