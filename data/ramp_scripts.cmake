# The input scripts of ramp, compiled into the lab directory.
lab_key_script(keys1.txt keys1.dat)
lab_key_script(keys2.txt keys2.dat)
