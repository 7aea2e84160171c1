# The skin's pictures have one home, res/skin/*.bmp. Each build makes what carries them from
# there whenever a picture changes: the host build a source that compiles them in (for the
# headless platform), the Windows builds a resource script that binds them (RCDATA, named after
# the file). Run as a script, this file writes one of the two:
#   cmake -DKIND=headless|resources -DSKIN_DIR=<res/skin> -DOUTPUT=<file> -P SkinArt.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB pictures "${SKIN_DIR}/*.bmp")
  list(SORT pictures)
  if(KIND STREQUAL "headless")
    string(CONCAT text "// The skin's pictures compiled in, made by the build from res/skin.\n"
             "#include \"platform/headless/HeadlessSkinArt.h\"\n\n#include <cstdint>\n\n"
             "namespace pontiro {\nnamespace {\n\n")
    set(table "")
    foreach(picture ${pictures})
      get_filename_component(name ${picture} NAME_WE)
      string(MAKE_C_IDENTIFIER "k_${name}" identifier)
      file(READ ${picture} hex HEX)
      string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
      string(REPEAT "0x..," 16 row)  # sixteen bytes a line
      string(REGEX REPLACE "(${row})" "\\1\n    " bytes "${bytes}")
      string(APPEND text "constexpr uint8_t ${identifier}[] = {\n    ${bytes}\n};\n\n")
      string(APPEND table "    {\"${name}\", ${identifier}},\n")
    endforeach()
    string(APPEND text
           "struct Picture {\n  std::string_view name;\n  std::span<const uint8_t> bytes;\n};\n\n"
           "constexpr Picture kPictures[] = {\n${table}};\n\n}  // namespace\n\n"
           "std::span<const uint8_t> HeadlessSkinArt::File(std::string_view name) const {\n"
           "  for (const Picture& picture : kPictures) {\n"
           "    if (picture.name == name) return picture.bytes;\n  }\n  return {};\n}\n\n"
           "}  // namespace pontiro\n")
  elseif(KIND STREQUAL "resources")
    set(text "// The skin's pictures as resources, made by the build from res/skin.\n")
    foreach(picture ${pictures})
      get_filename_component(name ${picture} NAME_WE)
      string(APPEND text "${name} RCDATA \"${picture}\"\n")
    endforeach()
  else()
    message(FATAL_ERROR "KIND must be headless or resources, not '${KIND}'")
  endif()
  # Written anew each time a picture changed, also when the text stays the same: the resource
  # script names the pictures only, and its new date is what makes the resources bound again.
  file(WRITE "${OUTPUT}" "${text}")
  return()
endif()

set(PONTIRO_SKIN_ART_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
# The Windows programs' resource script of the pictures (made in src/platform/win32).
set(PONTIRO_SKIN_RESOURCES ${CMAKE_BINARY_DIR}/src/platform/win32/SkinArt.rc)
file(GLOB PONTIRO_SKIN_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/skin/*.bmp)

# Makes `output` (KIND headless or resources) from res/skin at build time.
function(pontiro_make_skin_art kind output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DKIND=${kind} -DSKIN_DIR=${PROJECT_SOURCE_DIR}/res/skin -DOUTPUT=${output}
            -P ${PONTIRO_SKIN_ART_SCRIPT}
    DEPENDS ${PONTIRO_SKIN_PICTURES} ${PONTIRO_SKIN_ART_SCRIPT}
    COMMENT "Making ${output} from res/skin"
    VERBATIM)
endfunction()
