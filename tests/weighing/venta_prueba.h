/*
 * Keeps a sales document in memory, so a test can fill articulos and encabezado, run the weighing
 * code on it and then read m_filas, entradas and total. A row must exist before an article is
 * entered in it, so agregaFila comes before the use of a new index.
 */
#pragma once
// A sales document for the weighing window's tests: its article rows (row 0 the header), the articles
// its sales form takes (by code; a code it lacks is refused), its header boxes, and what it was handed.

#include "platform/regional.h"
#include "weighing/sales/pesaje_ventas.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace prueba {

class VentaDePrueba : public Balanza::VentaDelPesaje {
public:
    VentaDePrueba() { m_filas = {Balanza::RenglonVenta{}, Balanza::RenglonVenta{}}; }
    int filas() const override { return int(m_filas.size()); }
    // An index outside the list gives a blank row.
    Balanza::RenglonVenta renglon(int fila) const override { return m_filas.value(fila); }
    bool ingresaArticulo(int fila, const QString &texto) override
    {
        // Recorded before the lookup, so refused entries show up here too.
        entradas << texto;
        // "2*A001" splits into quantity 2 and code A001. Without an asterisk the whole text is the
        // quantity and the code is empty.
        const QString cantidad = texto.section(u'*', 0, 0), codigo = texto.section(u'*', 1);
        if (!articulos.contains(codigo))
            return false;
        Balanza::RenglonVenta r = articulos.value(codigo);
        r.codigo = codigo;
        // An unreadable quantity counts as 0; a price of 12.50 with quantity 2 gives "25".
        r.totalFinal =
            QString::number(r.precioUnitario.toDouble() * Regional::leerNumero(cantidad).value_or(0));
        m_filas[fila] = r;
        return true;
    }
    void agregaFila() override { m_filas << Balanza::RenglonVenta{}; }
    QString campoEncabezado(const QString &dataField) const override
    {
        // Lookups ignore case because the name is raised to capitals, so the keys of encabezado
        // must be in capitals.
        return encabezado.value(dataField.toUpper());
    }
    QString textoTipo() const override { return QStringLiteral("Factura B               FC"); }
    void fijarTotal(const QString &texto) override { total = texto; }

    QList<Balanza::RenglonVenta> m_filas;
    QHash<QString, Balanza::RenglonVenta> articulos;
    QHash<QString, QString> encabezado{{QStringLiteral("CUENTA"), QStringLiteral(" C005 ")},
                                       {QStringLiteral("NOMBRE"), QStringLiteral("Consumidor Final")},
                                       {QStringLiteral("SUCURSAL"), QStringLiteral("0001")},
                                       {QStringLiteral("NUMERO"), QStringLiteral("00000042")},
                                       {QStringLiteral("LETRA"), QStringLiteral("B")}};
    QStringList entradas;
    QString total;
};

} // namespace prueba
