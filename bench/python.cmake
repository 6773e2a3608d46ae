# The Python module beside the NumPy peer: cmake --build build --target bench_python
if(TARGET settling_velocity)
  add_custom_target(bench_python
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/settling_python_module.py
            --module-dir $<TARGET_FILE_DIR:settling_velocity>/..
    DEPENDS settling_velocity
    USES_TERMINAL)
endif()
