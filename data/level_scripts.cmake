# The input scripts of level, compiled into the lab directory.
lab_key_script(keys3.txt keys3.dat)
