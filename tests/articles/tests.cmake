# The articles, their tests in the folders of src/articles: the picture store, the article form, the
# article picker and the windows beside the sales form; on both engines, and their windows offscreen.
set(ARTICLES_TESTS_PICTURES articles/pictures/rt_imgthumbs_test.cpp)
set(ARTICLES_TESTS_MAINTENANCE articles/maintenance/articulo_alta_test.cpp
    articles/maintenance/codigos_articulo_test.cpp articles/maintenance/grabacion_articulo_test.cpp
    articles/maintenance/base_maestra_test.cpp)
set(ARTICLES_TESTS_PICKER articles/picker/detalle_articulo_test.cpp articles/picker/consulta_articulos_test.cpp
    articles/picker/arboles_consulta_test.cpp articles/picker/validacion_consulta_test.cpp
    articles/picker/herramientas_imagenes_test.cpp articles/picker/borradores_consulta_test.cpp
    articles/picker/filtros_consulta_test.cpp)
# The card test last: it names ColFicha::Valor for the rest of its unity batch.
set(ARTICLES_TESTS_SIDE articles/side/lado_articulo_test.cpp articles/side/ficha_articulo_test.cpp)
kd_test(articles_tests
  SOURCES ${ARTICLES_TESTS_PICTURES} ${ARTICLES_TESTS_MAINTENANCE} ${ARTICLES_TESTS_PICKER} ${ARTICLES_TESTS_SIDE}
  DEPS articles schema)
target_link_libraries(articles_tests PRIVATE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
set(ARTICLES_TESTS_PICTURES_UI articles/pictures/miniaturas_ui_test.cpp articles/pictures/frmimgnew_test.cpp)
set(ARTICLES_TESTS_MAINTENANCE_UI articles/maintenance/frmartalta_test.cpp
    articles/maintenance/frmartalta_consulta_test.cpp articles/maintenance/frmartalta_carga_test.cpp
    articles/maintenance/frmartalta_web_test.cpp)
set(ARTICLES_TESTS_PICKER_UI articles/picker/frmconsarticulos_test.cpp articles/picker/frmconsarticulos_borrador_test.cpp
    articles/picker/frmconsarticulos_imagenes_test.cpp articles/picker/frmconsarticulos_filtros_test.cpp)
set(ARTICLES_TESTS_SIDE_UI articles/side/frmdatosimagen_test.cpp articles/side/ventanas_lado_test.cpp)
kd_test(articles_ui_tests
  SOURCES ${ARTICLES_TESTS_PICTURES_UI} ${ARTICLES_TESTS_MAINTENANCE_UI} ${ARTICLES_TESTS_PICKER_UI}
          ${ARTICLES_TESTS_SIDE_UI}
  DEPS articles_ui schema)
target_link_libraries(articles_ui_tests PRIVATE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
