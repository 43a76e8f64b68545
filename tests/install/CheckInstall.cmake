# cmake --install of the build into a fresh DESTDIR under a prefix other than /usr: every file in its place,
# and the installed fenwold-cli runs from there.
#   cmake -DBUILD=... -DDESTDIR=... -DVERSION=... -P CheckInstall.cmake
set(prefix /opt/fenwold)
file(REMOVE_RECURSE ${DESTDIR})
set(ENV{DESTDIR} ${DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed: ${failed}")
endif()
set(root ${DESTDIR}${prefix})
foreach(file
        bin/fenwold
        bin/fenwold-cli
        share/fenwold/objtbl.sql
        share/man/man1/fenwold.1.gz
        share/man/man1/fenwold-cli.1.gz
        share/bash-completion/completions/fenwold-cli
        share/applications/fenwold.desktop
        share/icons/hicolor/scalable/apps/fenwold.svg
        share/mime/packages/fenwold.xml
        share/doc/fenwold/copyright
        share/doc/fenwold/changelog.gz)
    if(NOT EXISTS ${root}/${file})
        message(FATAL_ERROR "not installed: ${prefix}/${file}")
    endif()
endforeach()
# The man pages name the files where they were installed, not where the build was configured to go.
execute_process(COMMAND gzip -dc ${root}/share/man/man1/fenwold-cli.1.gz OUTPUT_VARIABLE page)
if(NOT page MATCHES "${prefix}/share/fenwold/objtbl.sql" OR page MATCHES "/usr/local")
    message(FATAL_ERROR "fenwold-cli(1) does not name ${prefix}/share/fenwold/objtbl.sql")
endif()
execute_process(COMMAND ${root}/bin/fenwold-cli --version OUTPUT_VARIABLE version RESULT_VARIABLE failed)
if(failed OR NOT version STREQUAL "fenwold-cli ${VERSION}\n")
    message(FATAL_ERROR "the installed fenwold-cli --version: ${failed} ${version}")
endif()
file(REMOVE_RECURSE ${DESTDIR})
