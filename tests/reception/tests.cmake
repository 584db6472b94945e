# The equipment reception form, its tests in the folders of src/reception: the form's set-up, command
# bar, key preview, print and lookups; the header fields; the line cells and prices; the check and the
# save; on both engines, and its window offscreen.
set(RECEPTION_TESTS_FORMULARIO reception/formulario/inicializa_recepcion_test.cpp
    reception/formulario/barra_recepcion_test.cpp reception/formulario/imprimir_recepcion_test.cpp
    reception/formulario/consulta_recepcion_test.cpp)
set(RECEPTION_TESTS_ENCABEZADO reception/encabezado/codigos_recepcion_test.cpp
    reception/encabezado/cuenta_recepcion_test.cpp reception/encabezado/carga_recepcion_test.cpp)
set(RECEPTION_TESTS_LINEAS reception/lineas/lineas_recepcion_test.cpp reception/lineas/celdas_recepcion_test.cpp
    reception/lineas/precios_recepcion_test.cpp reception/lineas/carga_documentos_test.cpp)
set(RECEPTION_TESTS_GRABACION reception/grabacion/datos_validos_recepcion_test.cpp
    reception/grabacion/grabar_recepcion_test.cpp reception/grabacion/filas_recepcion_test.cpp)
# The window: its keys and what the set-up shows, and the task data dialog it opens.
set(RECEPTION_TESTS_FORMULARIO_UI reception/formulario/frmmvrec_test.cpp
    reception/formulario/celdas_ventana_recepcion_test.cpp)
kd_test(reception_tests
  SOURCES ${RECEPTION_TESTS_FORMULARIO} ${RECEPTION_TESTS_ENCABEZADO} ${RECEPTION_TESTS_LINEAS}
          ${RECEPTION_TESTS_GRABACION}
  DEPS reception schema)
target_compile_definitions(reception_tests PRIVATE
  KD_FORMULARIO_COMPROBANTE="${CMAKE_SOURCE_DIR}/app/informes/presupuesto.json")
kd_test(reception_ui_tests SOURCES ${RECEPTION_TESTS_FORMULARIO_UI} DEPS reception_ui schema)
# A second workstation saving a reception, for the tests of two saves at once.
add_executable(kd_hijo_recepcion reception/hijo_recepcion.cpp)
target_compile_options(kd_hijo_recepcion PRIVATE ${KD_WARNINGS})
target_include_directories(kd_hijo_recepcion PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kd_hijo_recepcion PRIVATE reception PkgConfig::SQLITE3)
add_dependencies(reception_tests kd_hijo_recepcion)
