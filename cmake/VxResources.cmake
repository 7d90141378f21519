# vx_add_resources(<target> [NAME <Name>] <script>...)
#
# Compiles the resource scripts with vxrc at build time into
# <Name>Resources.cpp and <Name>Resources.h in vxrc/generated/ under the
# current binary folder, adds the source to <target> and vxrc/ to its include
# path, so that its code can #include "generated/<Name>Resources.h" and call
# Register<Name>Resources(). <Name> defaults to the first script's file
# name with a capital first letter (framework.vxrc -> Framework). Usable
# from any folder: the vxrc target is resolved when the build is generated.
function(vx_add_resources target)
  cmake_parse_arguments(ARG "" "NAME" "" ${ARGN})
  set(scripts)
  foreach(script ${ARG_UNPARSED_ARGUMENTS})
    get_filename_component(script ${script} ABSOLUTE)
    list(APPEND scripts ${script})
  endforeach()
  if(NOT scripts)
    message(FATAL_ERROR "vx_add_resources(${target}): no resource scripts")
  endif()
  set(name ${ARG_NAME})
  if(NOT name)
    list(GET scripts 0 first)
    get_filename_component(stem ${first} NAME_WE)
    string(SUBSTRING ${stem} 0 1 head)
    string(SUBSTRING ${stem} 1 -1 tail)
    string(TOUPPER ${head} head)
    set(name ${head}${tail})
  endif()
  set(root ${CMAKE_CURRENT_BINARY_DIR}/vxrc)
  set(dir ${root}/generated)
  set(source ${dir}/${name}Resources.cpp)
  set(header ${dir}/${name}Resources.h)
  # vxrc names the headers the scripts include in the depfile.
  add_custom_command(OUTPUT ${source} ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND vxrc --name ${name} --source ${source} --header ${header} --depfile ${dir}/${name}Resources.d ${scripts}
    DEPENDS vxrc ${scripts}
    DEPFILE ${dir}/${name}Resources.d
    COMMENT "Compiling the ${name} resource scripts"
    VERBATIM)
  target_sources(${target} PRIVATE ${source} ${header})
  target_include_directories(${target} PUBLIC ${root})
endfunction()
