# CMAKE_AUTOMOC runs moc's scan and compiles a meta-object unit for every target,
# also for the many (most test binaries) that hold no Q_OBJECT at all; each of
# those cost a scan and an empty compile in each of the three builds.
# Each class's source ends by including its moc output ("moc_<name>.cpp"): the
# meta-object code then compiles in the source's unity batch, whose headers are
# parsed already, not in a unit of its own that parses them all again.

# True when a file asks for moc: a meta-object macro, or an include of moc output.
function(orvexa_file_needs_moc out path)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT EXISTS ${path})
    return()
  endif()
  file(STRINGS ${path} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include [\"<](moc_[^\"]*\\.cpp|[^\"]*\\.moc)[\">]" LIMIT_COUNT 1)
  if(hits)
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# True when moc would find work in the target: its sources, its listed headers and
# the headers beside its sources with the same base name (where AUTOMOC looks).
function(orvexa_target_needs_moc out target)
  set(${out} FALSE PARENT_SCOPE)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
    get_filename_component(stem ${path} NAME_WLE)
    get_filename_component(folder ${path} DIRECTORY)
    foreach(candidate ${path} ${folder}/${stem}.h ${folder}/${stem}.hpp ${folder}/${stem}_p.h)
      orvexa_file_needs_moc(needs ${candidate})
      if(needs)
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
endfunction()

# True when the target links an object library of the tree.
function(orvexa_links_object_library out target)
  set(${out} FALSE PARENT_SCOPE)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  foreach(library IN LISTS libraries)
    if(TARGET ${library})
      get_target_property(type ${library} TYPE)
      if(type STREQUAL "OBJECT_LIBRARY")
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# Called once at the end of the top CMakeLists, when every target exists.
function(orvexa_automoc_only_where_needed)
  orvexa_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(automoc ${t} AUTOMOC)
    if(NOT automoc OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    # A target that takes in an object library's objects gets that library's
    # meta-object unit only while its own moc step runs.
    orvexa_links_object_library(takes_objects ${t})
    if(takes_objects)
      continue()
    endif()
    orvexa_target_needs_moc(needs ${t})
    if(NOT needs)
      set_target_properties(${t} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
