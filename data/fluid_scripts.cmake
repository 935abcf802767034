# The input script of fluid, compiled into the lab directory.
lab_key_script(keys6.txt keys6.dat)
