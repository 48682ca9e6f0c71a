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
