# Fails when game code reads files around the asset source: every shipped asset must come
# through engine::Resources (a folder or a package file), so a phone build, whose assets live
# inside the application package, reads the same things. Saves go through FileIO in the data
# folder; streams and the SDL file loaders belong to the asset source and FileIO alone (the
# kernel's /proc files, read for memory figures, are no assets).
file(GLOB_RECURSE files "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
set(pattern "std::[io]?fstream|fopen\\(|SDL_RWFromFile|IMG_Load\\(|Mix_LoadWAV\\(|Mix_LoadMUS\\(|TTF_OpenFontRW|TT_SOURCE_ASSETS|TT_GENERATED_ASSETS|Resources::Root\\(\\) */")
set(bad "")
foreach(f ${files})
  # The asset source, FileIO, and the backend that reads the package through SDL (on a phone
  # it sits inside the application package).
  if(f MATCHES "/src/engine/resources/" OR f MATCHES "/src/engine/io/"
     OR f MATCHES "/src/engine/backends/SdlSystemInfo.cpp$")
    continue()
  endif()
  file(STRINGS "${f}" hits REGEX "${pattern}")
  list(FILTER hits EXCLUDE REGEX "\"/proc/")
  if(hits)
    list(APPEND bad "${f}: ${hits}")
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "Files read around the asset source (use engine::Resources):\n${bad}")
endif()
