# Each layer is a folder tree of small files; a new file needs no CMake edit.
# tt_collect(<var> <dir> [EXCLUDE <subdir>...]) gathers the .cpp files below <dir>.
function(tt_collect out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER files EXCLUDE REGEX "^${dir}/${ex}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
