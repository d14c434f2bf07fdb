# What keeps a build from a fresh clone short, on two cores as on eight:
# LLVM's linker, precompiled headers shared by every target of one kind,
# unity batches that include their sources by relative path (so that clones
# in other folders share the compiler cache), and no relinks of programs
# when only the inside of a shared library they use changed.
include_guard(GLOBAL)

option(KX_PRECOMPILED_HEADERS "Precompile the Qt, standard and test headers every target uses" ON)
option(KX_UNITY_BUILD "Compile the libraries' and the program's sources in batches" ON)
# A batch loads the precompiled header and instantiates the common
# templates once: sixteen editor sources took 18.5 s as one batch and 23.0 s
# as two; a touched source's rebuild stays far below half a minute.
set(KX_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")
set(KX_TEST_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch of a test program")

# lld links our programs several times faster than ld, on all cores. (Debian
# 12's mold 1.10 puts a program's thread-local data at an unaligned start of
# its read-only-after-relocation segment, which the loader then refuses to
# protect: such a program does not start.)
find_program(KX_LLD ld.lld)
if(KX_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# A changed shared library is loaded anew at run time; the programs that
# link it need no new link unless their own objects changed.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# The headers nearly every Qt source of ours includes, compiled once per
# build into a carrier target whose result every Qt target reuses. The
# flags of all our Qt targets agree (Qt itself asks for -fPIC), which the
# compiler requires of a reused header; -Winvalid-pch says when they do not.
set(KX_PRECOMPILED_QT
  <algorithm> <functional> <memory> <vector> <cmath>
  <QObject> <QString> <QStringList> <QList> <QHash> <QMap> <QSet> <QVector>
  <QVariant> <QPointer> <QMetaType> <QDebug> <QTimer> <QDateTime> <QUrl>
  <QFile> <QFileInfo> <QDir> <QCoreApplication>
  <QColor> <QImage> <QPixmap> <QPainter> <QRectF> <QPointF> <QSize>
  <QApplication> <QWidget> <QLabel> <QPushButton> <QToolButton> <QCheckBox>
  <QComboBox> <QAction> <QMenu> <QDialog> <QFrame> <QStackedWidget>
  <QVBoxLayout> <QHBoxLayout> <QGridLayout>
  <QDomDocument> <QDomElement>)

# kx_precompiled_carrier(<name> HEADERS <headers>... LINK <targets>...
#                        [INCLUDES_OF <targets>...])
# An object library that only builds the precompiled headers for others.
# The compiler takes a precompiled header only where every macro defined
# for it is defined alike, Qt's QT_<module>_LIB among them: so the carrier
# links only the Qt modules every reusing target links, and takes merely the
# include folders of the others (INCLUDES_OF) for the headers it holds.
function(kx_precompiled_carrier name)
  if(NOT KX_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "HEADERS;LINK;INCLUDES_OF" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled/KXPrecompiledCarrier.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  foreach(other IN LISTS ARG_INCLUDES_OF)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${other},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# kx_reuse_precompiled(<target> <carrier>)
function(kx_reuse_precompiled target carrier)
  if(KX_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${carrier})
  endif()
endfunction()

# kx_unity_batches(<target> [<batch size>])
# Compiles the target's .cpp sources in batches of KX_UNITY_BATCH_SIZE (or
# the size given), in the order they were given. CMake's own unity files include their sources
# by absolute path, which gives each clone its own compiler cache entries;
# these include them relative to the build folder. A generated file is only
# written when its content changed, so nothing is rebuilt for its date.
function(kx_unity_batches target)
  set(size ${KX_UNITY_BATCH_SIZE})
  if(ARGC GREATER 1)
    set(size ${ARGV1})
  endif()
  if(KX_UNITY_BUILD)
    # At the end of the folder's list file, once its sources' own
    # properties are set. (A deferred call reads its arguments' variables
    # only when it runs: the name goes in as text.)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL kx_write_unity_batches [[${target}]] ${size})")
  endif()
endfunction()

function(kx_write_unity_batches target size)
  get_target_property(sources ${target} SOURCES)
  list(REMOVE_DUPLICATES sources)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(unity_dir "${binary_dir}/${target}_unity")
  set(batch "")
  set(batch_sources "")
  set(count 0)
  set(index 0)
  set(unity_files "")
  list(APPEND sources "<end>")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$" AND NOT source MATCHES "^\\$<")
      get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
      # A source with definitions of its own (the checkout's paths, say) is
      # compiled alone: in a batch they would not apply.
      get_source_file_property(skip "${path}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(own_definitions "${path}" TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
      if(NOT skip AND NOT own_definitions)
        file(RELATIVE_PATH relative "${unity_dir}" "${path}")
        string(APPEND batch "#include \"${relative}\"\n")
        list(APPEND batch_sources "${path}")
        math(EXPR count "${count} + 1")
      endif()
    endif()
    if(count GREATER 0 AND (count EQUAL size OR source STREQUAL "<end>"))
      set(unity_file "${unity_dir}/${target}_${index}.cpp")
      file(CONFIGURE OUTPUT "${unity_file}" CONTENT "${batch}" @ONLY)
      set_source_files_properties(${batch_sources} TARGET_DIRECTORY ${target}
        PROPERTIES HEADER_FILE_ONLY ON)
      list(APPEND unity_files "${unity_file}")
      set(batch "")
      set(batch_sources "")
      set(count 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  target_sources(${target} PRIVATE ${unity_files})
endfunction()

# kx_cache_moc()
# Qt's moc follows every include of a header to learn its macros and meta
# types (about 0.4 s a header), and the compiler cache does not keep its
# outputs: AUTOMOC runs it through cmake/kx-moc-cache.py, which keeps them
# by their arguments and the contents of every file moc read. Called once
# Qt5::moc is known; without Python moc runs as it is.
function(kx_cache_moc)
  if(NOT TARGET Qt5::moc)
    return()
  endif()
  find_program(KX_MOC_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(KX_MOC_PYTHON NAMES python3)
  if(NOT KX_MOC_PYTHON)
    return()
  endif()
  get_target_property(moc Qt5::moc IMPORTED_LOCATION)
  # AUTOMOC runs all mocs again when its moc is newer than their outputs:
  # the launcher is written only when its text changed.
  set(launcher "${CMAKE_BINARY_DIR}/kx-moc")
  file(CONFIGURE OUTPUT "${launcher}" CONTENT
    "#!/bin/sh\nexec \"${KX_MOC_PYTHON}\" -S -E \"${PROJECT_SOURCE_DIR}/cmake/kx-moc-cache.py\" \"${moc}\" \"${PROJECT_SOURCE_DIR}\" \"${CMAKE_BINARY_DIR}\" \"$@\"\n"
    @ONLY)
  file(CHMOD "${launcher}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)
  set_target_properties(Qt5::moc PROPERTIES IMPORTED_LOCATION "${launcher}")
endfunction()
