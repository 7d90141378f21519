# vx_add_pictures(<target> NAME <Name> LIST <list> [PALETTE <file>])
#
# Compiles the pictures of a picture list (SVG artwork, see
# resources/pictures/README.md) with vxpic at build time into
# <Name>Pictures.cpp and <Name>Pictures.h in vxpic/generated/ under the
# current binary folder, adds the source to <target> and vxpic/ to its
# include path, so that its code can #include "generated/<Name>Pictures.h"
# and call Register<Name>Pictures().
# The 8-bit .bmp files land in <binary folder>/vxpic/<Name>, for looking at.
# Every SVG and IDs header the list names is a dependency: the list is read
# when configuring, and editing it configures again.
function(vx_add_pictures target)
  cmake_parse_arguments(ARG "" "NAME;LIST;PALETTE" "" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_LIST)
    message(FATAL_ERROR "vx_add_pictures(${target}): NAME and LIST are required")
  endif()
  get_filename_component(list ${ARG_LIST} ABSOLUTE)
  get_filename_component(list_dir ${list} DIRECTORY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})

  # The SVG files: the third field of every line that is not a comment.
  file(STRINGS ${list} lines)
  set(svgs)
  foreach(line ${lines})
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields count)
    list(GET fields 0 first)
    if(first STREQUAL "include" AND count EQUAL 2)
      # An IDs header the list takes picture numbers from.
      list(GET fields 1 header_file)
      string(REPLACE "\"" "" header_file "${header_file}")
      if(NOT IS_ABSOLUTE ${header_file})
        set(header_file ${list_dir}/${header_file})
      endif()
      list(APPEND svgs ${header_file})
    elseif(count GREATER 2)
      list(GET fields 2 svg)
      if(NOT IS_ABSOLUTE ${svg})
        set(svg ${list_dir}/${svg})
      endif()
      list(APPEND svgs ${svg})
    endif()
  endforeach()

  set(palette_args)
  set(palette_dep)
  if(ARG_PALETTE)
    get_filename_component(palette ${ARG_PALETTE} ABSOLUTE)
    set(palette_args --palette ${palette})
    set(palette_dep ${palette})
  endif()

  set(root ${CMAKE_CURRENT_BINARY_DIR}/vxpic)
  set(dir ${root}/generated)
  set(source ${dir}/${ARG_NAME}Pictures.cpp)
  set(header ${dir}/${ARG_NAME}Pictures.h)
  add_custom_command(OUTPUT ${source} ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:vxpic> --name ${ARG_NAME} --list ${list} --source ${source} --header ${header}
            --bmp-dir ${root}/${ARG_NAME} ${palette_args}
    DEPENDS vxpic ${list} ${svgs} ${palette_dep}
    COMMENT "Compiling the ${ARG_NAME} pictures"
    VERBATIM)
  target_sources(${target} PRIVATE ${source} ${header})
  target_include_directories(${target} PUBLIC ${root})
endfunction()
