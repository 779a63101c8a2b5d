# The program as a web page, and the core and toolkit test programs under node.
# Nothing from the host machine's libraries: no SDL, no libpng, no system GoogleTest.
add_compile_options(-Wno-unused-command-line-argument)
# The linker's JavaScript passes run under node and need Debian's node modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Mends for the toolchain's binary128 long double (division and the math functions that
# are only double precision in its C library), linked into every program of this build.
add_library(vorin_web_numbers OBJECT platform/web_divide.cpp platform/web_math.cpp)

# The same layers as the desktop build (CMakeLists.txt), without SDL and libpng.
vorin_library(vorin_messages GLOBS messages/*.cpp)
vorin_library(vorin_numeric GLOBS numeric/*.cpp LINKS vorin_messages vorin_web_numbers)
vorin_library(vorin_core GLOBS approx/*.cpp FILES design/design.cpp design/table.cpp LINKS vorin_numeric)
vorin_library(vorin_platform
  GLOBS platform/*.cpp
  EXCLUDE platform/sdl_.* platform/window_host.cpp platform/png_libpng.cpp
          platform/web_host.cpp platform/web_divide.cpp platform/web_math.cpp)
vorin_library(vorin_design GLOBS design/*.cpp EXCLUDE design/design.cpp design/table.cpp LINKS vorin_core vorin_platform)
vorin_library(vorin_toolkit GLOBS mickey/*.cpp xview/*.cpp LINKS vorin_platform)
vorin_library(vorin_plots GLOBS cascade/*.cpp plots/*.cpp LINKS vorin_design vorin_toolkit)
vorin_library(vorin_circuit GLOBS circuit/*.cpp LINKS vorin_plots)
vorin_library(vorin_app GLOBS shell/*.cpp EXCLUDE shell/main.cpp shell/web_.* LINKS vorin_plots vorin_circuit)

# Waiting loops nest (event loop, menus, editor, drags, notices): asyncify lets each of
# them give the browser its turn where the desktop program would wait for an event.
set(page_dir ${CMAKE_BINARY_DIR}/web)
add_executable(vorin_page shell/web_main.cpp shell/web_link.cpp platform/web_host.cpp)
target_link_libraries(vorin_page PRIVATE vorin_app)
set_target_properties(vorin_page PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${page_dir})
target_link_options(vorin_page PRIVATE
  -sASYNCIFY -sASYNCIFY_IMPORTS=web_wait -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS -sMINIFY_HTML=0
  --js-library ${CMAKE_SOURCE_DIR}/assets/web/library.js
  --shell-file ${CMAKE_SOURCE_DIR}/assets/web/page.html
  --embed-file ${CMAKE_SOURCE_DIR}/assets/biquad.bmp@/vorin/biquad.bmp)
set_property(TARGET vorin_page APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/web/library.js ${CMAKE_SOURCE_DIR}/assets/web/page.html ${CMAKE_SOURCE_DIR}/assets/biquad.bmp)
# The page's other files beside it, and every file also compressed for the server.
set(page_files touch.js delivery.js link.js service-worker.js manifest.webmanifest favicon.svg)
list(TRANSFORM page_files PREPEND ${CMAKE_SOURCE_DIR}/assets/web/ OUTPUT_VARIABLE page_sources)
set_property(TARGET vorin_page APPEND PROPERTY LINK_DEPENDS ${page_sources})
add_custom_command(TARGET vorin_page POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${page_sources} ${page_dir}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/compress_web.py ${page_dir}
  VERBATIM)

# Programs under node see the real file system, for the fixtures and the compared runs.
set(node_options -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME -sENVIRONMENT=node -sNODERAWFS)
add_executable(vorin_batch shell/batch_main.cpp shell/web_batch.cpp)
target_link_libraries(vorin_batch PRIVATE vorin_app)
target_link_options(vorin_batch PRIVATE ${node_options})

enable_testing()
set(node node --no-experimental-fetch)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gmock gtest_main)
  target_compile_options(${library} PRIVATE -O1)
endforeach()

function(vorin_node_tests folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(test_${folder} ${sources})
  vorin_unity_tests(test_${folder})
  # The tests' own code is light to run and heavy to compile: a light optimisation.
  target_compile_options(test_${folder} PRIVATE -O1)
  target_link_libraries(test_${folder} PRIVATE ${ARG_LINKS} gtest gmock gtest_main)
  target_compile_definitions(test_${folder} PRIVATE
    VORIN_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures" VORIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_options(test_${folder} PRIVATE ${node_options})
  add_test(NAME node_${folder} COMMAND ${node} $<TARGET_FILE:test_${folder}>)
  set_tests_properties(node_${folder} PROPERTIES TIMEOUT 600)
endfunction()

vorin_node_tests(numeric LINKS vorin_numeric)
vorin_node_tests(approx LINKS vorin_core)
vorin_node_tests(xview LINKS vorin_toolkit)
vorin_node_tests(web LINKS vorin_core)

# The page and the batch designer against the desktop program, when it has been built.
set(VORIN_DESKTOP "" CACHE FILEPATH "The desktop program the web build's results are compared with")
if(VORIN_DESKTOP)
  add_test(NAME web_designs COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/web/compare_designs.py
           ${VORIN_DESKTOP} $<TARGET_FILE:vorin_batch>)
  add_test(NAME web_page COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/web/page_test.py
           ${page_dir} ${VORIN_DESKTOP} ${CMAKE_SOURCE_DIR}/tests/web/page_session.vs)
  add_test(NAME web_page_keyboard COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/web/page_test.py
           ${page_dir} ${VORIN_DESKTOP} ${CMAKE_SOURCE_DIR}/tests/web/keyboard_session.vs --no-mouse)
  add_test(NAME web_page_touch COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/web/page_test.py --touch
           ${page_dir} ${VORIN_DESKTOP} ${CMAKE_SOURCE_DIR}/tests/web/page_session.vs)
  add_test(NAME web_page_open_design COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/web/page_test.py
           ${page_dir} ${VORIN_DESKTOP} ${CMAKE_SOURCE_DIR}/tests/web/open_design.vs)
  set_tests_properties(web_page web_page_keyboard web_page_touch web_page_open_design PROPERTIES
                       SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
