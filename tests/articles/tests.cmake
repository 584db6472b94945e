set(ARTICLES_TESTS_IMAGENES articles/rt_imgthumbs_test.cpp) # paths, fit rule, names, plans, removal, whole-picture check
list(APPEND ARTICLES_TESTS_IMAGENES articles/ficha_articulo_test.cpp) # the article card's lines, stock section and offer on both engines
list(APPEND ARTICLES_TESTS_IMAGENES articles/lado_articulo_test.cpp) # variants, last prices and related articles on both engines
list(PREPEND ARTICLES_TESTS_IMAGENES articles/articulo_alta_test.cpp) # the article form's price, blank-form and offer-row rules
list(PREPEND ARTICLES_TESTS_IMAGENES articles/consulta_articulos_test.cpp) # the article picker's search on both engines (first: the card test names ColFicha::Valor for the rest of its batch)
list(PREPEND ARTICLES_TESTS_IMAGENES articles/detalle_articulo_test.cpp) # the picker's card, warehouse grid, similar articles and layout (first, as the search)
list(APPEND ARTICLES_TESTS_IMAGENES articles/codigos_articulo_test.cpp) # classification codes and writes, the next article code on both engines
list(APPEND ARTICLES_TESTS_IMAGENES articles/grabacion_articulo_test.cpp) # the article save in one transaction on both engines
list(APPEND ARTICLES_TESTS_IMAGENES articles/arboles_consulta_test.cpp) # the picker's trees, node clicks and selection rows on both engines
list(APPEND ARTICLES_TESTS_IMAGENES articles/validacion_consulta_test.cpp) # the picker's box and typed-code validation, totals and kept selection on both engines
list(APPEND ARTICLES_TESTS_IMAGENES articles/herramientas_imagenes_test.cpp) # the picker's picture-tool password, folder, statement and side programs on both engines
list(APPEND ARTICLES_TESTS_IMAGENES articles/base_maestra_test.cpp) # the product-information client and the older article service against loopback peers
list(APPEND ARTICLES_TESTS_IMAGENES articles/borradores_consulta_test.cpp) # the picker's saved drafts and purchase requests on both engines
list(APPEND ARTICLES_TESTS_IMAGENES articles/filtros_consulta_test.cpp) # the picker's filter text, quick search, key map and box look-ups; the filters searched on both engines
kd_test(articles_tests SOURCES ${ARTICLES_TESTS_IMAGENES} DEPS articles schema)
target_link_libraries(articles_tests PRIVATE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
set(ARTICLES_UI_TESTS_IMAGENES articles/miniaturas_ui_test.cpp articles/frmimgnew_test.cpp) # saves with reduced copies, the viewer
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/frmdatosimagen_test.cpp) # the article card's window
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/ventanas_lado_test.cpp) # the variants, last prices and related windows
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/frmartalta_test.cpp) # the article form
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/frmartalta_consulta_test.cpp) # the article form's F5 look-up
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/frmartalta_carga_test.cpp) # the article form's loading, checks and picture download on both engines
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/frmartalta_web_test.cpp) # the form's web look-ups and its picture and offer commands on both engines
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/frmconsarticulos_test.cpp) # the article picker's window
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/frmconsarticulos_borrador_test.cpp) # its trees, keys, selection grid, hand-over and unload on both engines
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/frmconsarticulos_imagenes_test.cpp) # its picture tools against a loopback image server, scaling, export and side commands on both engines
list(APPEND ARTICLES_UI_TESTS_IMAGENES articles/frmconsarticulos_filtros_test.cpp) # its filters, quick search, F5 look-ups, keys and boxes' events on both engines
kd_test(articles_ui_tests SOURCES ${ARTICLES_UI_TESTS_IMAGENES} DEPS articles_ui schema)
target_link_libraries(articles_ui_tests PRIVATE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
