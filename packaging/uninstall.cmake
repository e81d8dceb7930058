# Takes away every file `cmake --install` put in, as install_manifest.txt
# in the build folder lists them (links included), and nothing else; the
# folders stay, since others may share them. DESTDIR, as for the install.
#   [DESTDIR=DIR] cmake -DMANIFEST=BUILD/install_manifest.txt -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "${MANIFEST} does not exist: nothing was installed from this build folder.")
endif()
file(STRINGS "${MANIFEST}" files)
set(removed 0)
foreach(file IN LISTS files)
  set(file "$ENV{DESTDIR}${file}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      message(FATAL_ERROR "cannot remove ${file} (as root: sudo cmake --build ... --target uninstall)")
    endif()
    math(EXPR removed "${removed} + 1")
  endif()
endforeach()
message(STATUS "Removed ${removed} installed files listed in ${MANIFEST}.")
