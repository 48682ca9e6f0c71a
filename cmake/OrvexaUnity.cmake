# Unity builds (see the top CMakeLists) put a target's sources in one file. Qt's
# generated resource sources all define the same static names, so they stay apart.

function(orvexa_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    orvexa_collect_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once at the end of the top CMakeLists, when every target exists.
function(orvexa_keep_resources_out_of_unity)
  orvexa_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(sources ${t} SOURCES)
    list(FILTER sources INCLUDE REGEX "/qrc_[^/]*\\.cpp$")
    if(sources)
      set_source_files_properties(${sources} TARGET_DIRECTORY ${t} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
