# Fails when a file outside the platform backends and the app includes SDL.
file(GLOB_RECURSE files "${ROOT}/src/engine/*.h" "${ROOT}/src/engine/*.cpp"
     "${ROOT}/src/framework/*.h" "${ROOT}/src/framework/*.cpp"
     "${ROOT}/src/tilegame/*.h" "${ROOT}/src/tilegame/*.cpp")
set(bad "")
foreach(f ${files})
  if(f MATCHES "/src/engine/backends/")
    continue()
  endif()
  file(STRINGS "${f}" hits REGEX "#include[ \t]*[<\"](SDL2/)?SDL")
  if(hits)
    list(APPEND bad "${f}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "SDL included outside the platform backends:\n${bad}")
endif()
