# Run by CPack on the staged files before the Debian package is made: the package follows
# Debian's layout for games, while a plain `cmake --install` keeps the program in bin.
# The program finds its data as ../share/stakkato from /usr/games just as from /usr/bin.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/share/doc/stakkato")

file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/stakkato" "${root}/games/stakkato")
file(GLOB left_in_bin "${root}/bin/*")
if(NOT left_in_bin)
    file(REMOVE_RECURSE "${root}/bin")
endif()

# The desktop file starts the program where the package puts it.
file(GLOB desktop_files "${root}/share/applications/*.desktop")
foreach(desktop ${desktop_files})
    file(READ "${desktop}" text)
    string(REGEX REPLACE "\nExec=stakkato" "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/stakkato"
        text "${text}")
    file(WRITE "${desktop}" "${text}")
endforeach()

# Compressed the way Debian wants it: best compression, no name or time stamp inside.
function(gzip_into source target)
    execute_process(COMMAND gzip -9nc "${source}" OUTPUT_FILE "${target}"
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip could not compress ${source}")
    endif()
endfunction()

file(GLOB manuals "${root}/share/man/man6/*.6")
foreach(manual ${manuals})
    gzip_into("${manual}" "${manual}.gz")
    file(REMOVE "${manual}")
endforeach()

file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/copyright" "${doc}/copyright")
gzip_into("${CMAKE_CURRENT_LIST_DIR}/changelog" "${doc}/changelog.gz")
file(CHMOD "${doc}/copyright" "${doc}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE
    GROUP_READ WORLD_READ)
