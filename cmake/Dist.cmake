# dist/ is laid out exactly as a user's installation. Targets place themselves there with
# pontiro_add_to_dist(target [subfolder]); data files with pontiro_copy_to_dist(file subfolder).
set(PONTIRO_DIST ${CMAKE_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${PONTIRO_DIST})

function(pontiro_add_to_dist target)
  set(sub "${ARGN}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PONTIRO_DIST}/${sub}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${PONTIRO_DIST}/${sub})
endfunction()

function(pontiro_copy_to_dist file sub)
  get_filename_component(name ${file} NAME)
  string(MAKE_C_IDENTIFIER "dist_${sub}_${name}" stamp)
  add_custom_command(OUTPUT ${PONTIRO_DIST}/${sub}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PONTIRO_DIST}/${sub}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${PONTIRO_DIST}/${sub}/${name}
    DEPENDS ${file})
  add_custom_target(${stamp} ALL DEPENDS ${PONTIRO_DIST}/${sub}/${name})
endfunction()

# The processor architecture the programs' manifests name: 64-bit Windows refuses a 64-bit program
# that asks for the x86 common controls.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(PONTIRO_MANIFEST_ARCH amd64)
else()
  set(PONTIRO_MANIFEST_ARCH x86)
endif()
