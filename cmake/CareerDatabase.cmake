# The career database of the program folder, system/occ.db, built with the
# program by vxoccdb and installed with it. Its source is the career table
# converted (by onet2careers) from the O*NET and BLS tables when the folder
# VX_ONET_DATA_DIR holds all of them (checked when configuring), else the
# project's own sample table (data/careers.tsv). Included by
# tools/CMakeLists.txt, after the targets vxoccdb and onet2careers; the
# benchmarks depend on the target vx_occ_db.
set(VX_OCC_DB ${CMAKE_BINARY_DIR}/system/occ.db)
set(VX_ONET_DATA_DIR "${PROJECT_SOURCE_DIR}/../shared/data" CACHE PATH
    "Folder of the O*NET and BLS tables the full career database is converted from")
# onet2careers reads the same folder when it is given none.
target_compile_definitions(onet2careers PRIVATE VX_ONET_DEFAULT_DIR="${VX_ONET_DATA_DIR}")
# The files OnetTables::FileNames() reads.
set(VX_ONET_TABLES
  bls_onet_ooh_crosswalk.tsv bls_projections_2024_34.tsv bls_self_employed.tsv bls_self_employed_2019.tsv
  onet_occupations.tsv onet_interests.tsv onet_work_styles.tsv onet_work_activities.tsv onet_work_context.tsv)
set(VX_ONET_FILES)
set(VX_ONET_FOUND TRUE)
foreach(table ${VX_ONET_TABLES})
  list(APPEND VX_ONET_FILES ${VX_ONET_DATA_DIR}/${table})
  if(NOT EXISTS ${VX_ONET_DATA_DIR}/${table})
    set(VX_ONET_FOUND FALSE)
  endif()
endforeach()
if(VX_ONET_FOUND)
  message(STATUS "Career database: converted from the O*NET and BLS tables in ${VX_ONET_DATA_DIR}")
  set(VX_CAREER_TABLE ${CMAKE_BINARY_DIR}/onet-careers.tsv)
  add_custom_command(OUTPUT ${VX_CAREER_TABLE}
    COMMAND onet2careers --data ${VX_ONET_DATA_DIR} --out ${VX_CAREER_TABLE}
    DEPENDS onet2careers ${VX_ONET_FILES}
    COMMENT "Converting the O*NET and BLS tables into a career table"
    VERBATIM)
  set(VX_OCC_DB_COMMENT "Building the career database from the O*NET and BLS tables")
else()
  message(STATUS "Career database: the sample career table (no O*NET and BLS tables in ${VX_ONET_DATA_DIR})")
  set(VX_CAREER_TABLE ${PROJECT_SOURCE_DIR}/data/careers.tsv)
  set(VX_OCC_DB_COMMENT "Building the career database from the sample career table")
endif()
set(VX_OCC_DB_COMMAND $<TARGET_FILE:vxoccdb> ${VX_CAREER_TABLE} ${VX_OCC_DB})
set(VX_OCC_DB_DEPENDS vxoccdb ${VX_CAREER_TABLE})

add_custom_command(OUTPUT ${VX_OCC_DB}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/system
  COMMAND ${VX_OCC_DB_COMMAND}
  DEPENDS ${VX_OCC_DB_DEPENDS}
  COMMENT ${VX_OCC_DB_COMMENT}
  VERBATIM)
add_custom_target(vx_occ_db ALL DEPENDS ${VX_OCC_DB})
install(FILES ${VX_OCC_DB} DESTINATION system)
