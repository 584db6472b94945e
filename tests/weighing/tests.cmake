# Scale and weighing: the scale settings files and the settings dialog's rules on both engines, the
# scale reader on a pseudo-terminal; the dialog's window offscreen.
set(WEIGHING_TESTS weighing/scale/propiedades_balanza_test.cpp weighing/scale/lector_balanza_test.cpp)
kd_test(weighing_tests SOURCES ${WEIGHING_TESTS} DEPS weighing schema)
set(WEIGHING_TESTS_UI weighing/scale/frmprops_test.cpp)
kd_test(weighing_ui_tests SOURCES ${WEIGHING_TESTS_UI} DEPS weighing_ui schema)
