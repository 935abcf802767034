#pragma once
// The files a lab session reads or writes, which a setting that names a file to write (the saved
// keys, LAB_SAVE_KEYS) must not name: the programs' own files where the programs look for them (the
// input scripts keys.dat .. keys7.dat in the current directory, russ.fon in the current directory
// of any drive, test.dat and reports.dat in any directory of the drives, since the working
// directory is chosen during the session) and the files of the other settings (LAB_REPLAY,
// LAB_KEYBOARD, LAB_RECORD, and the files of the LAB_EXPORT directory).
#include <string>

namespace plat {

// What the host file is to the session in force ("the input script keys1.dat"), or "" when the
// session neither reads nor writes it. The same file is found by device and inode where both
// exist, else by the resolved directory and the name (a DOS name without regard to case).
std::string session_file_role(const std::string& host_path);

} // namespace plat
