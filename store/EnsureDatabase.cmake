# Run by the build: makes DATABASE with MAKEDB only when it is missing, so a db.mdb in use is never replaced.
if(NOT EXISTS "${DATABASE}")
    execute_process(COMMAND "${MAKEDB}" "${DATABASE}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "fenwold-makedb failed for ${DATABASE}")
    endif()
endif()
