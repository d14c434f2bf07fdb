# Pins on maps: the common pin step and its section question, photos
# already pinned, clipart pins on pins, new maps for photos.
kx_add_test(tav_maps_pins_test QT LIBS tavprogram PkgConfig::EXIV2 SOURCES
  ${TAV_TEST_ISOLATION}
  KXMapPinsTest.cpp
)
