# Fails when code above the engine's backends asks the operating system itself: the data
# folder, the locale, URLs, vibration, review and ads each have an engine interface with a
# desktop implementation behind it, and a phone build swaps only the backends.
file(GLOB_RECURSE files "${ROOT}/src/framework/*" "${ROOT}/src/tilegame/*" "${ROOT}/src/app/*")
set(pattern "getenv\\(|[^a-zA-Z_]SDL_[A-Za-z_]+\\(|\"/proc/|\"/etc/|setlocale\\(|std::system\\(|popen\\(|xdg-open")
set(bad "")
foreach(f ${files})
  file(STRINGS "${f}" hits REGEX "${pattern}")
  if(hits)
    list(APPEND bad "${f}: ${hits}")
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "Operating system asked above the engine's backends:\n${bad}")
endif()
