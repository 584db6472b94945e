#pragma once
// The load environment of the sales form in its tests: settings read through one function and the
// document types the company has defined, none of them with letters.
//
//   Vadoza::Formulario fPropio = Vadoza::crear();
//   FrmMvVadoza &f = *fPropio;
//   prueba::abiertoPorOtraVentana(f);
//   Vadoza::marco(f).Load(prueba::entornoDeFormulario(prueba::sinAjustes, {"FC", "RM"}));

#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "sales/arranque/carga_ventas.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_totales.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <QStringList>

namespace prueba {

inline Ventas::EntornoCarga entornoDeFormulario(std::function<QString(const QString &)> cfg,
                                                std::initializer_list<const char *> tipos)
{
    QStringList definidos;
    for (const char *tc : tipos)
        definidos << QString::fromLatin1(tc);
    Ventas::EntornoCarga e;
    e.cfg = std::move(cfg);
    e.tipos.definido = [definidos](const QString &tc) { return definidos.contains(tc); };
    e.tipos.tieneLetras = [](const QString &) { return false; };
    e.tipos.cfg = e.cfg;
    return e;
}

// A form opened by another window whose unload stays away from the files of the machine; ending
// the program fails the test unless `finPermitido`.
inline void abiertoPorOtraVentana(FrmMvVadoza &f, bool finPermitido = false)
{
    Vadoza::marco(f).estado.pLlamadaInterna = true;
    Vadoza::marco(f).pasosDescarga.GuardaAnchosGrilla = [] {};
    Vadoza::marco(f).pasosDescarga.GuardaConfigForm = [] {};
    Vadoza::marco(f).pasosDescarga.FinalizarAplicacion = [] {};
    if (finPermitido)
        Vadoza::marco(f).pasosDescarga.FinDelPrograma = [] {};
    else
        Vadoza::marco(f).pasosDescarga.FinDelPrograma = [] { ADD_FAILURE() << "the program ended"; };
}

// A form loaded without a database lays out no grid: its three line grids get the columns of a
// laid-out document, the totals engine is made, and the articles grid stands on its first line,
// which it returns.
inline GrillaFlex &lineaDeArticulos(FrmMvVadoza &f)
{
    if (!Vadoza::totales(f).totales)
        Vadoza::totales(f).totales = std::make_shared<clsTotales>();
    const std::pair<GrillaFlex *, int> grillas[] = {
        {&Vadoza::lineas(f).area.MSFlexGrid1, ColTarea::Columnas},
        {&Vadoza::lineas(f).area.MSFlexGrid2, ColArticulo::Columnas},
        {&Vadoza::lineas(f).area.MSFlexGrid3, ColOtroConcepto::Columnas}};
    for (const auto &[g, columnas] : grillas)
        if (g->Cols() < columnas)
            g->setCols(columnas);
    GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid2;
    g.setRows(2);
    g.setRow(1);
    return g;
}

// Every setting blank.
inline QString sinAjustes(const QString &)
{
    return QStringLiteral(" ");
}

// A company with invoices (FC) only and every setting blank.
inline Ventas::EntornoCarga entornoDeFacturas()
{
    return entornoDeFormulario(sinAjustes, {"FC"});
}

// A company with invoices and delivery notes (FC, RM) and every setting blank.
inline Ventas::EntornoCarga entornoDeFacturasYRemitos()
{
    return entornoDeFormulario(sinAjustes, {"FC", "RM"});
}

} // namespace prueba
