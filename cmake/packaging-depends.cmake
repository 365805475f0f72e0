# Run by cpack: adds to Depends the package that holds each Qt plugin the program loads at
# run time, at least in the version installed here, as dpkg-shlibdeps does for linked
# libraries.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(depends)
foreach(plugin IN LISTS CPACK_KARVEN_RUNTIME_PLUGINS)
    set(file ${CPACK_KARVEN_PLUGIN_FOLDER}/${plugin})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "Qt plugin ${file} is missing: the package could not be computed")
    endif()
    # "libqt6svg6:amd64: /usr/lib/...": the owner comes before the first colon.
    execute_process(COMMAND dpkg -S ${file} OUTPUT_VARIABLE owner COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "[:,].*" "" package "${owner}")
    execute_process(COMMAND dpkg-query -W -f=\${Version} ${package} OUTPUT_VARIABLE version
                    COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND depends "${package} (>= ${version})")
endforeach()
list(REMOVE_DUPLICATES depends)
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
