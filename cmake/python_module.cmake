# The Python module `vorin` is built where pybind11 (Debian's pybind11-dev) is found, and
# not under the sanitizers, whose runtime a stock Python would have to load first. The
# libraries it links go into a shared object, so they are built position-independent.
set(VORIN_PYTHON OFF)
if(NOT VORIN_SANITIZE AND NOT EMSCRIPTEN)
  if(NOT DEFINED PYTHON_EXECUTABLE AND EXISTS /usr/bin/python3)
    set(PYTHON_EXECUTABLE /usr/bin/python3)
  endif()
  find_package(pybind11 CONFIG QUIET)
  if(pybind11_FOUND)
    set(VORIN_PYTHON ON)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  endif()
endif()
