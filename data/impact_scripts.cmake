# The input script of the collision, compiled into the lab directory.
lab_key_script(keys5.txt keys5.dat)
