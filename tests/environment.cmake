# Makes the folders that each test's environment points into (see
# CMakeLists.txt beside this file). Called as
#   cmake -D root=<folder> -D tests=<name>,<name>,... -P environment.cmake
# Qt ignores a runtime folder that others may read, and falls back to one in
# /tmp, so that one is the user's alone.
string(REPLACE "," ";" tests "${tests}")
foreach(name IN LISTS tests)
    set(place "${root}/${name}")
    file(MAKE_DIRECTORY "${place}/home/.cache" "${place}/home/.config" "${place}/home/.local/share"
         "${place}/home/.local/state" "${place}/tmp" "${place}/runtime")
    file(CHMOD "${place}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
