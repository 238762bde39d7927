# Layers are enforced by what each library can see. Every layer library gets its own include
# root in the build tree that holds links to its own folders only; a library sees the roots of
# the layers it links, so an upward or sideways include is a missing file and fails the build.
# The engine core's root leaves out engine/backends, which only tt_engine_sdl sees.
#
# tt_layer(<target> <folder below src> [EXCLUDE <subfolder>...] [LINKS <library>...])
# The layer's library from every .cpp below src/<folder> (an interface library while it has
# none), with the warnings, the layers it links and its include root.
function(tt_layer target folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LINKS" ${ARGN})
  set(dir "${PROJECT_SOURCE_DIR}/src/${folder}")
  tt_collect(sources "${dir}" EXCLUDE ${ARG_EXCLUDE})
  list(FILTER sources EXCLUDE REGEX "^${dir}/main\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${sources})
    tt_warnings(${target})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
  tt_layer_root(${target} ${folder} EXCLUDE ${ARG_EXCLUDE})
endfunction()

# tt_layer_root(<target> <folder below src> [EXCLUDE <subfolder>...])
function(tt_layer_root target folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  set(root "${CMAKE_BINARY_DIR}/layers/${target}")
  set(source "${PROJECT_SOURCE_DIR}/src/${folder}")
  if(ARG_EXCLUDE)
    # A link per subfolder, so the excluded ones stay out; a new folder re-runs the configure.
    file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${source}/*")
    file(MAKE_DIRECTORY "${root}/${folder}")
    foreach(child ${children})
      get_filename_component(name "${child}" NAME)
      if(IS_DIRECTORY "${child}" AND NOT name IN_LIST ARG_EXCLUDE)
        tt_layer_link("${child}" "${root}/${folder}/${name}")
      endif()
    endforeach()
  else()
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    tt_layer_link("${source}" "${root}/${folder}")
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

function(tt_layer_link source link)
  if(NOT IS_SYMLINK "${link}")
    file(CREATE_LINK "${source}" "${link}" SYMBOLIC)
  endif()
endfunction()

# tt_layer_probe(<name> <layer target> <header> FORBIDDEN|ALLOWED)
# A test that builds one file including <header> with <layer>'s view: a forbidden header must
# be reported missing, an allowed one must build.
function(tt_layer_probe name layer header expect)
  set(source "${CMAKE_BINARY_DIR}/layer_probes/${name}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n" @ONLY)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL "${source}")
  target_link_libraries(${name} PRIVATE ${layer})
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${name})
  # Probes build in this tree: one at a time.
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK build_tree)
  if(expect STREQUAL "FORBIDDEN")
    string(REPLACE "." "\\." pattern "${header}")
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION
                         "${pattern}'?:? (No such file|file not found)")
  endif()
endfunction()
