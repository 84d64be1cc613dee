# Fills <build>/assets: what ships as it is, the fonts with their licences, and the art as the packer renders it.
set(RESOURCES ${CMAKE_BINARY_DIR}/assets)

function(ship source name)
    add_custom_command(OUTPUT ${RESOURCES}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${RESOURCES}/${name}
                       DEPENDS ${source} COMMENT "Copying ${name}" VERBATIM)
    set(shipped ${shipped} ${RESOURCES}/${name} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE plainAssets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
foreach(name IN LISTS plainAssets)
    ship(${CMAKE_SOURCE_DIR}/assets/${name} ${name})
endforeach()

find_file(DOSIS_FONT Dosis-ExtraBold.otf PATH_SUFFIXES share/fonts/opentype/dosis REQUIRED)
find_file(LECKERLI_FONT LeckerliOne-Regular.ttf PATH_SUFFIXES share/fonts/truetype/leckerli-one REQUIRED)
ship(${DOSIS_FONT} Fonts/Dosis-ExtraBold.otf)
ship(${LECKERLI_FONT} Fonts/LeckerliOne-Regular.ttf)
find_file(DOSIS_LICENCE copyright PATH_SUFFIXES share/doc/fonts-dosis REQUIRED)
find_file(LECKERLI_LICENCE copyright PATH_SUFFIXES share/doc/fonts-leckerli-one REQUIRED)
ship(${DOSIS_LICENCE} Fonts/Dosis-licence.txt)
ship(${LECKERLI_LICENCE} Fonts/LeckerliOne-licence.txt)

# The packer knows by itself what has changed.
add_custom_target(assets ALL
    COMMAND ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/leaks.supp:print_suppressions=0
            $<TARGET_FILE:mellotop-pack> --art ${CMAKE_SOURCE_DIR}/art --out ${RESOURCES}
    DEPENDS mellotop-pack ${shipped} COMMENT "Packing the art" VERBATIM)
