# The browser build's side of the top-level CMakeLists: what find_package gives
# the desktop build, made by hand for emscripten's sysroot, and the flags the
# game needs there.
#
# Debian's fmt, spdlog, nlohmann-json, GLM, stb and fast_float are header-only
# (fmt and spdlog in their header-only modes). /usr/include itself cannot be on
# the include path, since its C library would shadow emscripten's, so a folder
# of links shows just those six.
if(ZORBEL_TESTS OR ZORBEL_BENCH OR ZORBEL_FUZZ OR ZORBEL_SANITIZE)
  message(STATUS "The browser build leaves out the tests, benchmarks, fuzzers and sanitizers")
  set(ZORBEL_TESTS OFF CACHE BOOL "" FORCE)
  set(ZORBEL_BENCH OFF CACHE BOOL "" FORCE)
  set(ZORBEL_FUZZ OFF CACHE BOOL "" FORCE)
  set(ZORBEL_SANITIZE OFF CACHE BOOL "" FORCE)
endif()

set(ZORBEL_HOST_HEADERS /usr/include CACHE PATH "Where Debian's header-only libraries are")
set(host_include ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${host_include})
foreach(dir fmt spdlog nlohmann glm stb fast_float)
  if(NOT EXISTS ${ZORBEL_HOST_HEADERS}/${dir})
    message(FATAL_ERROR "${ZORBEL_HOST_HEADERS}/${dir} is missing: run scripts/install-deps")
  endif()
  if(NOT EXISTS ${host_include}/${dir})
    file(CREATE_LINK ${ZORBEL_HOST_HEADERS}/${dir} ${host_include}/${dir} SYMBOLIC)
  endif()
endforeach()

# Our own two stand-ins for what emscripten's libc++ 13 lacks: <coroutine> (it has only the
# experimental one) and floating-point std::from_chars (over fast_float). Ahead of libc++ so
# that <charconv> is ours and reaches the real one with #include_next.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web/include)

add_library(zorbel_host_headers INTERFACE)
target_include_directories(zorbel_host_headers SYSTEM INTERFACE ${host_include})
foreach(name fmt::fmt spdlog::spdlog glm::glm nlohmann_json::nlohmann_json Threads::Threads)
  add_library(${name} ALIAS zorbel_host_headers)
endforeach()
target_compile_definitions(zorbel_host_headers INTERFACE FMT_HEADER_ONLY SPDLOG_HEADER_ONLY)

# -Oz for a small download; the routines' symmetric transfer needs tail calls, and WebAssembly's
# own exceptions are smaller and faster than emulating them in JavaScript.
set(ZORBEL_WEB_FLAGS -Oz -mtail-call -fwasm-exceptions)
add_compile_options(${ZORBEL_WEB_FLAGS})
# This compiler takes the standard names of <coroutine> above for the experimental ones they
# are, and says so at every coroutine; there is no other <coroutine> to give it.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(${ZORBEL_WEB_FLAGS})

find_program(ZORBEL_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(ZORBEL_PYTHON NAMES python3 REQUIRED)

# The resources a phone downloads: tools/make-web-resources.py cuts the font and the flags
# down to what the game uses and sets the second language aside, and the table is written as
# string literals.
function(zorbel_embed_web_resources target)
  set(dir ${CMAKE_BINARY_DIR}/web-resources)
  # The second language's word files, served beside the site as words/ (see the site).
  set(later ${CMAKE_BINARY_DIR}/web-words)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_resources.cpp)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*)
  add_custom_command(OUTPUT ${dir}/.stamp
    COMMAND ${ZORBEL_PYTHON} ${PROJECT_SOURCE_DIR}/tools/make-web-resources.py ${dir} ${later}
    COMMAND ${CMAKE_COMMAND} -E touch ${dir}/.stamp
    DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/tools/make-web-resources.py
    COMMENT "Cutting the resources down for the browser")
  add_custom_command(OUTPUT ${out}
    COMMAND ${ZORBEL_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/embed-resources.py ${dir} ${out}
    DEPENDS ${dir}/.stamp ${PROJECT_SOURCE_DIR}/scripts/embed-resources.py
    COMMENT "Embedding the browser's resources")
  target_sources(${target} PRIVATE ${out})
endfunction()
