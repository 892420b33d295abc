# Read by cpack. It tells the package's binaries by the file type tool's output, which (under
# LC_ALL=C) writes the programs' accented names with escapes unless asked for them raw.
find_program(file_tool file)
if(file_tool)
  set(FILE_EXECUTABLE ${file_tool} --raw)
endif()
