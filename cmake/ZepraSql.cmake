# Statements live in .sql files beside the code that runs them and are compiled
# into the binary as Qt resources under ":/sql/<prefix>/<file name>", so that
# every file can also be read, diffed and run in psql as it stands.
function(zepra_embed_sql target prefix)
  set(files ${ARGN})
  foreach(f IN LISTS files)
    get_filename_component(name ${f} NAME)
    set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${name})
  endforeach()
  qt_add_resources(${target} "${target}_sql"
    PREFIX "/sql/${prefix}"
    FILES ${files})
endfunction()
