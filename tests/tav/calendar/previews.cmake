# The examples of a calendar design and the search for further examples.
kx_add_test(tav_calendar_previews_test QT LIBS tavprogram SOURCES
  ${TAV_TEST_ISOLATION}
  KXCalendarExamplesPreviewWidgetTest.cpp
  KXCalendarExampleFinderTest.cpp
)
