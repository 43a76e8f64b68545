# Run by `cmake --install` and CPack: the man pages name the installed files, so they are made for the prefix
# installed into (/usr in the package, whatever prefix the build was configured with), then compressed as
# Debian wants them (-n keeps the package reproducible).
# Set before: FENWOLD_MAN_SOURCE, FENWOLD_MAN_BUILD, FENWOLD_MAN_DATE, PROJECT_VERSION, FENWOLD_DATADIR,
# FENWOLD_MANDIR (the last two relative to the prefix, or absolute).
foreach(dir DATADIR MANDIR)
    if(IS_ABSOLUTE ${FENWOLD_${dir}})
        set(installed_${dir} ${FENWOLD_${dir}})
    else()
        set(installed_${dir} ${CMAKE_INSTALL_PREFIX}/${FENWOLD_${dir}})
    endif()
endforeach()
set(FENWOLD_MAN_DATADIR ${installed_DATADIR}/fenwold)
set(FENWOLD_MAN_COMPLETIONDIR ${installed_DATADIR}/bash-completion/completions)
foreach(page fenwold.1 fenwold-cli.1)
    configure_file(${FENWOLD_MAN_SOURCE}/${page}.in ${FENWOLD_MAN_BUILD}/${page} @ONLY)
    execute_process(COMMAND gzip -9nf ${page} WORKING_DIRECTORY ${FENWOLD_MAN_BUILD} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip ${page}: ${failed}")
    endif()
    file(INSTALL ${FENWOLD_MAN_BUILD}/${page}.gz DESTINATION ${installed_MANDIR}/man1)
endforeach()
