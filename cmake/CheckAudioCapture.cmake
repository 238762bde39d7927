# A headless autoplay run with the audio capture: with the switches on the captured mix must be
# heard (and must not clip); with sound and music switched off in the stored preferences it must
# be silence. Run with -DGAME=<tripletile> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/on" "${WORK}/off")
file(WRITE "${WORK}/off/prefs.json"
     "{\"floats\": {}, \"ints\": {\"SettingsIsSound\": 0, \"SettingsIsMusic\": 0}, \"strings\": {}}")

function(capture name out_peak out_rms out_clipped)
  execute_process(
    COMMAND "${GAME}" --headless --seed 1 --autoplay 1 --data-dir "${WORK}/${name}"
            --capture-audio "${WORK}/${name}.wav"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: the run failed (${code}):\n${out}\n${err}")
  endif()
  string(REGEX MATCH "Audio capture: wrote [^\n]* \\(([0-9.]+) s, peak ([0-9.]+), rms ([0-9.]+), ([0-9]+) clipped"
         line "${err}${out}")
  if(NOT line)
    message(FATAL_ERROR "${name}: no capture line in the log:\n${err}")
  endif()
  file(SIZE "${WORK}/${name}.wav" size)
  if(size LESS 44100)
    message(FATAL_ERROR "${name}: the capture is only ${size} bytes")
  endif()
  message(STATUS "${name}: ${line}")
  set(${out_peak} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  set(${out_rms} "${CMAKE_MATCH_3}" PARENT_SCOPE)
  set(${out_clipped} "${CMAKE_MATCH_4}" PARENT_SCOPE)
endfunction()

capture(on peak rms clipped)
if(rms LESS 0.01 OR peak LESS 0.1)
  message(FATAL_ERROR "with the switches on the capture is too quiet: peak ${peak}, rms ${rms}")
endif()
if(NOT clipped EQUAL 0 OR NOT peak LESS 1)
  message(FATAL_ERROR "with the switches on the mix clips: peak ${peak}, ${clipped} samples")
endif()

capture(off peak rms clipped)
if(NOT peak EQUAL 0)
  message(FATAL_ERROR "with sound and music off the capture is not silent: peak ${peak}")
endif()
