# Fails the build when a source file of the core library includes a Qt header.
# Called with -DCORE_DIR=<src/core> -DSTAMP=<stamp file>.
file(GLOB_RECURSE sources "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)[A-Za-z]*")
  if(hits)
    message(FATAL_ERROR "The core library must stay free of Qt, but ${source} includes: ${hits}")
  endif()
endforeach()
file(TOUCH "${STAMP}")
