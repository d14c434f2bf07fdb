# The calendar design filter: colour filter, section headers and pop-ups,
# type, layout and page controls, the filter column.
kx_add_test(tav_calendar_filters_test QT LIBS tavprogram SOURCES
  ${TAV_TEST_ISOLATION}
  KXCalendarUsageLog.h
  KXCalendarColorSelectionTest.cpp
  KXCalendarControlsTest.cpp
  KXCalendarFilterInfoTextTest.cpp
)
