# Scale and weighing: the scale settings files and the settings dialog's rules on both engines, the
# scale reader on a pseudo-terminal, the sales weighing's rules and labels; the windows offscreen.
set(WEIGHING_TESTS weighing/scale/propiedades_balanza_test.cpp weighing/scale/lector_balanza_test.cpp
    weighing/sales/pesaje_ventas_test.cpp weighing/romaneo/detalle_ingreso_test.cpp
    weighing/romaneo/cierre_romaneo_test.cpp weighing/romaneo/finalizacion_test.cpp
    weighing/romaneo/estacion_romaneo_test.cpp weighing/romaneo/pesada_test.cpp
    weighing/romaneo/etiqueta_romaneo_test.cpp weighing/romaneo/campos_estacion_test.cpp
    weighing/romaneo/editor_pesadas_test.cpp weighing/informes/romaneo_playa_test.cpp
    weighing/informes/romaneo_interno_test.cpp weighing/informes/listado_empaque_test.cpp
    weighing/empaque/estacion_empaque_test.cpp weighing/empaque/pieza_empaque_test.cpp)
kd_test(weighing_tests SOURCES ${WEIGHING_TESTS} DEPS weighing output_ui schema)
# The label template the program ships, which the label tests print.
target_compile_definitions(weighing_tests PRIVATE KD_ETIQUETA_BALANZA="${CMAKE_SOURCE_DIR}/app/informes/etiqueta_balanza.json"
  KD_ETIQUETA_ROMANEO="${CMAKE_SOURCE_DIR}/app/informes/etiqueta_romaneo.json"
  KD_INFORMES_APP="${CMAKE_SOURCE_DIR}/app/informes")
set(WEIGHING_TESTS_UI weighing/scale/frmprops_test.cpp weighing/sales/frmpesaje_test.cpp
    weighing/romaneo/frmconfirmatropa_test.cpp weighing/romaneo/frmdientes_test.cpp
    weighing/romaneo/frmconfirmatropa_campos_test.cpp weighing/empaque/frmempaque2024_test.cpp)
kd_test(weighing_ui_tests SOURCES ${WEIGHING_TESTS_UI} DEPS weighing_ui schema)
