# One call per library: its layer, what it links and its sources.
#
#   kx_add_library(<Name> LAYER <n> [NO_SONAME] [STATIC] [MODULE] [NO_UNITY]
#                  [DEPENDS <kx libraries>...] [QT <Qt5 components>...]
#                  [LINK <other link items>...] SOURCES <files>...)
#
# A library may only depend on libraries of a lower layer; a violation stops
# the configure step, so the layering cannot rot silently. Shared libraries
# get the file name lib<Name>.so.0 unless NO_SONAME is given (then lib<Name>.so).
# A MODULE is lib<Name>.so that a library of its layer loads at run time
# (QLibrary), so that the programs linking that library do not load what
# the module links; nothing links a module.
# Sources are compiled in unity batches (cmake/KXBuildSpeed.cmake) unless
# NO_UNITY is given.
include_guard(GLOBAL)

function(kx_add_library name)
  cmake_parse_arguments(ARG "NO_SONAME;STATIC;MODULE;NO_UNITY" "LAYER" "DEPENDS;QT;LINK;SOURCES" ${ARGN})
  if(NOT DEFINED ARG_LAYER)
    message(FATAL_ERROR "kx_add_library(${name}): LAYER is required")
  endif()
  foreach(dep IN LISTS ARG_DEPENDS)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "kx_add_library(${name}): dependency ${dep} is not defined yet (add lower layers first)")
    endif()
    get_target_property(dep_layer ${dep} KX_LAYER)
    if(dep_layer STREQUAL "dep_layer-NOTFOUND" OR NOT dep_layer LESS ARG_LAYER)
      message(FATAL_ERROR "kx_add_library(${name}): layer ${ARG_LAYER} may not depend on ${dep} (layer ${dep_layer})")
    endif()
  endforeach()

  if(ARG_STATIC)
    add_library(${name} STATIC ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  elseif(ARG_MODULE)
    add_library(${name} MODULE ${ARG_SOURCES})
  else()
    add_library(${name} SHARED ${ARG_SOURCES})
    if(ARG_NO_SONAME)
      set_target_properties(${name} PROPERTIES NO_SONAME ON)
    else()
      set_target_properties(${name} PROPERTIES SOVERSION 0)
    endif()
  endif()
  set_target_properties(${name} PROPERTIES KX_LAYER ${ARG_LAYER})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

  set(qt_targets "")
  foreach(component IN LISTS ARG_QT)
    list(APPEND qt_targets Qt5::${component})
  endforeach()
  if(qt_targets)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    kx_reuse_precompiled(${name} kxpch_qt)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${qt_targets} ${ARG_LINK})
  if(NOT ARG_NO_UNITY)
    kx_unity_batches(${name})
  endif()
endfunction()

# A test program of one component, registered with CTest test by test. Its
# sources are compiled in unity batches like the libraries': they pay where
# every source carries the Qt or GoogleTest headers.
#   kx_add_test(<name> [QT] LIBS <targets>... SOURCES <files>...)
function(kx_add_test name)
  cmake_parse_arguments(ARG "QT;SERIAL" "" "LIBS;SOURCES;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    # Qt tests get an application object and a temporary data folder.
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} kxtestsupport)
    kx_reuse_precompiled(${name} kxpch_test)
    # Most test programs declare no meta-object class: their moc collection
    # is empty, and with the precompiled header (181 MB) it took seconds to
    # compile instead of a tenth of one. Where it holds moc code, the header
    # saves little in one source.
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp"
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  if(KX_UNITY_BUILD)
    kx_unity_batches(${name} ${KX_TEST_UNITY_BATCH_SIZE})
    # A test fixture derived from a case type of its source's anonymous
    # namespace is fine in that source; the compiler warns only because
    # the batch includes it.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  # One environment entry only: a list here would be split into separate
  # properties. Each test program points its data folder at a temporary
  # folder itself.
  set(properties ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  if(ARG_LABELS)
    list(APPEND properties LABELS ${ARG_LABELS})
  endif()
  # Tests that assert how long the window may not answer run alone: beside
  # a full machine's other tests they would measure the machine.
  if(ARG_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
