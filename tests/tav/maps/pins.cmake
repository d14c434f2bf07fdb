# Pins on maps: the target map, the common pin step and its section
# question on both kinds of map, photos already pinned, cliparts dropped on
# maps and on pins, new maps for photos, tracks and sections of legacy maps.
kx_add_test(tav_maps_pins_test QT LIBS tavprogram PkgConfig::EXIV2 SOURCES
  ${TAV_TEST_ISOLATION}
  KXMapPinsTest.cpp
)
