# Each unity batch parsed the same standard, Qt and GoogleTest headers again before
# its own code: about a sixth of a test batch's compile time. Those headers are
# parsed once per build instead, by a donor target per kind of user, and each
# target reuses its donor's precompiled state. gcc takes the state only where the
# options it was made with hold (the optimisation level, the sanitizer), so a donor
# compiles with its users' options; where they differ gcc parses the headers as
# before (-Winvalid-pch says so in the build log).

set(ORVEXA_PCH_CORE
  <algorithm> <array> <atomic> <cstdint> <cstring> <functional> <memory> <mutex>
  <string> <utility> <vector>
  <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDebug> <QtCore/QDir>
  <QtCore/QEvent> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QList> <QtCore/QMap>
  <QtCore/QObject> <QtCore/QPointer> <QtCore/QProcess> <QtCore/QRect>
  <QtCore/QString> <QtCore/QStringList> <QtCore/QTemporaryDir> <QtCore/QTimer>
  <QtCore/QVector> <QtCore/QtGlobal>)
set(ORVEXA_PCH_WIDGETS ${ORVEXA_PCH_CORE}
  <QtGui/QColor> <QtGui/QImage> <QtGui/QPainter>
  <QtWidgets/QApplication> <QtWidgets/QCheckBox> <QtWidgets/QComboBox>
  <QtWidgets/QDialog> <QtWidgets/QGridLayout> <QtWidgets/QGroupBox>
  <QtWidgets/QHBoxLayout> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
  <QtWidgets/QPushButton> <QtWidgets/QRadioButton> <QtWidgets/QSpinBox>
  <QtWidgets/QTableWidget> <QtWidgets/QToolButton> <QtWidgets/QVBoxLayout>
  <QtWidgets/QWidget>)
set(ORVEXA_PCH_TESTS ${ORVEXA_PCH_WIDGETS} <gtest/gtest.h>)

set(ORVEXA_PCH_DONOR_SOURCE ${CMAKE_BINARY_DIR}/orvexa_pch_donor.cpp)
file(CONFIGURE OUTPUT ${ORVEXA_PCH_DONOR_SOURCE} CONTENT "// The precompiled headers' donor: no code of its own.\n")

function(orvexa_add_pch_donor name headers)
  add_library(${name} OBJECT ${ORVEXA_PCH_DONOR_SOURCE})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# True when target links library (an imported Qt target), itself or through what it links.
function(orvexa_links out target library)
  set(memo ORVEXA_LINKS_${library}_${target})
  get_property(known GLOBAL PROPERTY ${memo} SET)
  if(known)
    get_property(answer GLOBAL PROPERTY ${memo})
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  # Set before the walk, so that a cycle of static libraries ends.
  set_property(GLOBAL PROPERTY ${memo} FALSE)
  set(answer FALSE)
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links interface_links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link STREQUAL library)
      set(answer TRUE)
    elseif(TARGET ${link})
      orvexa_links(answer ${link} ${library})
    endif()
    if(answer)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY ${memo} ${answer})
  set(${out} ${answer} PARENT_SCOPE)
endfunction()

# True when target compiles C++ sources.
function(orvexa_compiles_cxx out target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|cxx|cc)$")
  if(sources)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Called once at the end of the top CMakeLists, when every target exists. The
# libFuzzer build (clang) keeps its own flags and parses as before.
function(orvexa_precompile_headers)
  if(ORVEXA_FUZZ)
    return()
  endif()
  # gcc refuses a state made with a macro its user lacks, and Qt defines one per
  # module linked (QT_GUI_LIB, ...): the donors link QtCore alone, which every user
  # links, and find the other modules' headers by their module folder.
  orvexa_add_pch_donor(orvexa_pch_core "${ORVEXA_PCH_CORE}" Qt5::Core)
  orvexa_add_pch_donor(orvexa_pch_widgets "${ORVEXA_PCH_WIDGETS}" Qt5::Core)
  if(ORVEXA_BUILD_TESTS)
    orvexa_add_pch_donor(orvexa_pch_tests "${ORVEXA_PCH_TESTS}" Qt5::Core GTest::gtest)
    orvexa_test_compile_options(orvexa_pch_tests)
  endif()
  orvexa_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR t MATCHES "^orvexa_pch_")
      continue()
    endif()
    orvexa_compiles_cxx(cxx ${t})
    orvexa_links(qt ${t} Qt5::Core)
    if(NOT cxx OR NOT qt)
      continue()
    endif()
    get_target_property(test ${t} ORVEXA_TEST)
    orvexa_links(widgets ${t} Qt5::Widgets)
    if(test)
      set(donor orvexa_pch_tests)
    elseif(widgets)
      set(donor orvexa_pch_widgets)
    else()
      set(donor orvexa_pch_core)
    endif()
    target_precompile_headers(${t} REUSE_FROM ${donor})
  endforeach()
endfunction()
