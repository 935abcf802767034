# keys.dat, the launcher's input script for the default lesson.
include(${CMAKE_CURRENT_LIST_DIR}/scripts.cmake)
lab_key_script(keys.txt keys.dat)
