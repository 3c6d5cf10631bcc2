# A layer is one folder of sources. Its headers are included as "<layer>/<header>.h" and are visible only to the
# targets that link it, so an include that points the wrong way does not compile.
function(add_layer name kind folder)
    cmake_parse_arguments(PARSE_ARGV 3 layer "" "" "PUBLIC;PRIVATE")
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} ${kind} ${sources})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME convenios-${name})

    set(headers ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${headers}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${headers})
    target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
    if(kind STREQUAL SHARED)
        install(TARGETS ${name} LIBRARY DESTINATION lib/convenios)
    endif()
endfunction()
