# Packs the assets folder and the generated assets into one zip (see tools/package).
# Usage: cmake -DASSETS=dir -DGENERATED=dir -DSTAGE=dir -DOUT=file.zip -P PackAssets.cmake
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY ${ASSETS}/ DESTINATION ${STAGE})
if(EXISTS ${GENERATED})
  file(COPY ${GENERATED}/ DESTINATION ${STAGE})
endif()
file(GLOB entries RELATIVE ${STAGE} ${STAGE}/*)
list(SORT entries)
file(REMOVE ${OUT}.tmp)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}.tmp --format=zip -- ${entries}
                WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "PackAssets: cannot write ${OUT}")
endif()
file(RENAME ${OUT}.tmp ${OUT})
file(REMOVE_RECURSE ${STAGE})
