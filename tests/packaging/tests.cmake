# Installing and packaging: the installed tree from a temporary prefix, and the
# Debian package unpacked, each validated and run.
foreach(mode install package)
  add_test(NAME packaging_${mode} COMMAND ${CMAKE_CURRENT_LIST_DIR}/install-test.sh ${mode} ${CMAKE_BINARY_DIR})
  set_tests_properties(packaging_${mode} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
