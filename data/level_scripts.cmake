# The input scripts of level, compiled into the lab directory.
lab_key_script(keys3.txt keys3.dat)
lab_key_script(keys4.txt keys4.dat)
