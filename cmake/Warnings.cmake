# Project-wide warning set; applied per target so third-party code is unaffected.
# Designated initializers that name only some members are how we build style and draw
# records (the rest keep their defaults), so the missing-initializer warning stays off.
function(tt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()
