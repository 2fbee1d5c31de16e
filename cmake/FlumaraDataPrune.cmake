# Removes from a built Resources folder every file that no source makes any
# more (run by the data build: cmake -DRESOURCES=... -DMANIFEST=... -P).
file(STRINGS ${MANIFEST} expected)
file(GLOB_RECURSE present LIST_DIRECTORIES false ${RESOURCES}/*)
foreach(file IN LISTS present)
  list(FIND expected ${file} found)
  if(found EQUAL -1)
    file(REMOVE ${file})
    message(STATUS "Data: removed ${file}, which no source makes any more")
  endif()
endforeach()
