# Refuses a quoted include that climbs out of its folder with "..": it is found
# beside the including file before any include root, so it would get past the
# direction of the folders. Angle-bracket includes are left alone.
file(GLOB_RECURSE sources ${ROOT}/*.cpp ${ROOT}/*.hpp ${ROOT}/*.inc)
set(wrong "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*/)?\\.\\.(/|\")")
  foreach(line IN LISTS climbing)
    string(STRIP "${line}" line)
    list(APPEND wrong "${source}: ${line}")
  endforeach()
endforeach()
if(wrong)
  list(JOIN wrong "\n  " listed)
  message(FATAL_ERROR "Include a header by its folder, not relative to the including file:\n  ${listed}")
endif()
file(TOUCH ${STAMP})
