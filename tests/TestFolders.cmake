# Every test runs with a temporary folder and a runtime folder of the suite's own: what the
# programs and the libraries they load leave there (PulseAudio's client makes a pulse-* folder
# in the temporary folder for every process that finds no runtime folder) cannot pile up in
# the system's, and one check at the end finds it. A short path under the system's temporary
# folder, one per build folder, keeps the sockets that tests make inside it within their limit.
string(MD5 build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${build_hash}" 0 8 build_hash)
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
    set(STAKKATO_TEST_TMPDIR "$ENV{TMPDIR}/stakkato-tests-${build_hash}")
else()
    set(STAKKATO_TEST_TMPDIR "/tmp/stakkato-tests-${build_hash}")
endif()
set(STAKKATO_TEST_ENVIRONMENT
    "TMPDIR=${STAKKATO_TEST_TMPDIR}" "XDG_RUNTIME_DIR=${STAKKATO_TEST_TMPDIR}/runtime")

# Gives the tests of the current folder the suite's folders: its environment and the fixture
# that makes the folders before them and checks them after them.
function(stakkato_use_test_folders)
    get_property(tests DIRECTORY PROPERTY TESTS)
    list(REMOVE_ITEM tests TestFolders.Make TestFolders.NoneLeftBehind)
    foreach(test ${tests})
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${STAKKATO_TEST_ENVIRONMENT})
        set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED test_folders)
    endforeach()
endfunction()
