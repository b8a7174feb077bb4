# Warnings as errors apply to our own targets only.
function(kestrune_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # g++ 12 at -O2/-O3 reports -Wrestrict and -Wstringop-overread inside libstdc++'s own string
  # and algorithm code once it is inlined into ours (impossible sizes near SIZE_MAX on paths that
  # cannot run). They are off in optimised builds; the sanitizer build checks the real accesses.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE
      $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-stringop-overread>)
  endif()
endfunction()

# One static library per source folder; every .cpp below it belongs to it.
function(kestrune_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  if(sources)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} INTERFACE)
  endif()
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  else()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    kestrune_flags(${name})
  endif()
endfunction()
