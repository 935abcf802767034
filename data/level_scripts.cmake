# The input scripts of level, compiled beside it outside the lab directory until its works run
# from the launcher.
lab_key_script(keys3.txt keys3.dat DESTINATION ${LAB_PENDING_DIR})
