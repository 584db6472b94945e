# The equipment reception form: its set-up, command bar, key preview and numbering on both engines,
# and its window offscreen.
kd_test(reception_tests SOURCES reception/inicializa_recepcion_test.cpp reception/barra_recepcion_test.cpp
  reception/lineas_recepcion_test.cpp reception/imprimir_recepcion_test.cpp
  reception/codigos_recepcion_test.cpp reception/consulta_recepcion_test.cpp
  reception/cuenta_recepcion_test.cpp reception/carga_recepcion_test.cpp
  reception/precios_recepcion_test.cpp reception/datos_validos_recepcion_test.cpp
  reception/grabar_recepcion_test.cpp
  DEPS reception schema)
target_compile_definitions(reception_tests PRIVATE
  KD_FORMULARIO_COMPROBANTE="${CMAKE_SOURCE_DIR}/app/informes/presupuesto.json")
target_sources(reception_tests PRIVATE reception/celdas_recepcion_test.cpp) # the task, supplies and other-concept cells
kd_test(reception_ui_tests SOURCES reception/frmmvrec_test.cpp DEPS reception_ui schema)
target_sources(reception_ui_tests PRIVATE reception/celdas_ventana_recepcion_test.cpp) # the task data dialog of the window
# A second workstation saving a reception, for the tests of two saves at once.
add_executable(kd_hijo_recepcion reception/hijo_recepcion.cpp)
target_compile_options(kd_hijo_recepcion PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_recepcion PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_recepcion PRIVATE reception PkgConfig::SQLITE3)
add_dependencies(reception_tests kd_hijo_recepcion)
