#pragma once
// What the tests of the stock update share: a line of the articles grid and the update's arguments.
//
//   prueba::lineaDeArticulo(g, "A1", "Artículo A1", "2,5", {{ColArticulo::Lote, "L1"}});
//   auto a = prueba::argumentosDeStock(g, "FC", "000100000012A");
//   EXPECT_TRUE(prueba::textoDe(a).contains(QStringLiteral("'A1'"))); // after the update

#include "db/sentencia_texto.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"

#include <initializer_list>
#include <utility>

namespace prueba {

// A line at the end of the grid: code, description, unit and base unit "UN", quantity and any other
// cells; its row.
inline int lineaDeArticulo(GrillaFlex &g, const QString &codigo, const QString &descripcion,
                           const QString &cantidad,
                           std::initializer_list<std::pair<int, QString>> celdas = {})
{
    namespace C = ColArticulo;
    const int f = g.Rows();
    g.setRows(f + 1);
    g.setTextMatrix(f, C::Codigo, codigo);
    g.setTextMatrix(f, C::Descripcion, descripcion);
    g.setTextMatrix(f, C::Unidad, QStringLiteral("UN"));
    g.setTextMatrix(f, C::UnidadBase, QStringLiteral("UN"));
    g.setTextMatrix(f, C::Cantidad, cantidad);
    for (const auto &[col, texto] : celdas)
        g.setTextMatrix(f, col, texto);
    return f;
}

// The update of a document of type tc over the grid, dated 05/03/2024 in warehouse 1, as a script.
inline ClsCmnCptes::ArgumentosStock argumentosDeStock(GrillaFlex &g, const char *tc,
                                                      const QString &sucNroLetra)
{
    ClsCmnCptes::ArgumentosStock a;
    a.lineas = LineasStockDeGrilla(g);
    a.TC = QString::fromLatin1(tc);
    a.SucNroLetra = sucNroLetra;
    a.fecha = QStringLiteral("05/03/2024");
    a.IdDeposito = QStringLiteral("1");
    a.GeneraSentenciaSQL = true;
    return a;
}

// The update's statements as they read with their values written in, each after a CR.
inline QString textoDe(const ClsCmnCptes::ArgumentosStock &a)
{
    QString r;
    for (const ADODB::Sentencia &s : a.Sentencias)
        r += u'\r' + TextoSentencia(s);
    return r;
}

} // namespace prueba
