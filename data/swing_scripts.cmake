# The input script of swing, compiled into the lab directory.
lab_key_script(keys7.txt keys7.dat)
