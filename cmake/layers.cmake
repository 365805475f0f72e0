# The layers see only what lies below them: core sees core; commands sees core and
# commands; print sees those and print; cli (karven-ini) sees core, commands and cli, not
# print, so karven-ini never loads Qt Gui; windows sees core, commands, print and windows.
# Each library's include root is a folder in the build tree holding links to exactly those
# source folders, never the source root, so an include of a higher layer ("commands/..." in
# core/) fails to compile instead of linking by luck.
function(karven_layer_include_root target)
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(layer ${ARGN})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
