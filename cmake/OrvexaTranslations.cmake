# orvexa_add_translation(<qrc variable> <ts file> <resource prefix>)
# Compiles a Qt translation source (.ts, beside the calling CMakeLists.txt) with
# lrelease and sets <qrc variable> to a resource file that holds the .qm under
# <prefix>, to be given to qt5_add_resources.
find_program(ORVEXA_LRELEASE lrelease HINTS /usr/lib/qt5/bin REQUIRED)

# orvexa_compile_translation(<ts file> <qm path>): lrelease of a .ts beside the
# calling CMakeLists.txt into the given .qm.
function(orvexa_compile_translation ts_file qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${ORVEXA_LRELEASE} -silent ${CMAKE_CURRENT_SOURCE_DIR}/${ts_file} -qm ${qm}
    DEPENDS ${ts_file})
endfunction()

function(orvexa_add_translation qrc_var ts_file prefix)
  get_filename_component(base ${ts_file} NAME_WE)
  set(qm ${CMAKE_CURRENT_BINARY_DIR}/${base}.qm)
  orvexa_compile_translation(${ts_file} ${qm})
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${base}_translation.qrc)
  file(WRITE ${qrc} "<RCC><qresource prefix=\"${prefix}\"><file>${base}.qm</file></qresource></RCC>\n")
  set(${qrc_var} ${qrc} PARENT_SCOPE)
endfunction()

# orvexa_add_qt_translations(<qrc variable> <resource prefix>): Qt's own texts
# (dialogs, buttons) in simplified and traditional Chinese from the system's Qt
# translations, as "qt_zh_CN.qm" and "qt_zh_TW.qm" under <prefix>. They are the
# qtbase catalogues themselves: the "qt_" files of the system only name others,
# which a resource cannot find. English needs none: it is Qt's source language.
find_file(ORVEXA_QT_ZH_CN qtbase_zh_CN.qm HINTS /usr/share/qt5/translations REQUIRED)
find_file(ORVEXA_QT_ZH_TW qtbase_zh_TW.qm HINTS /usr/share/qt5/translations REQUIRED)
function(orvexa_add_qt_translations qrc_var prefix)
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/qt_translations.qrc)
  file(WRITE ${qrc} "<RCC><qresource prefix=\"${prefix}\">\
<file alias=\"qt_zh_CN.qm\">${ORVEXA_QT_ZH_CN}</file>\
<file alias=\"qt_zh_TW.qm\">${ORVEXA_QT_ZH_TW}</file></qresource></RCC>\n")
  set(${qrc_var} ${qrc} PARENT_SCOPE)
endfunction()
