# The calendar design list with its order and prices, and the design selection page.
kx_add_test(tav_calendar_page_test QT LIBS tavprogram SOURCES
  ${TAV_TEST_ISOLATION}
  KXCalendarUsageLog.h
  KXCalendarDesignCountTest.cpp
  KXCalendarDesignListTest.cpp
  KXCalendarDesignSelectionWidgetTest.cpp
)
