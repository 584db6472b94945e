#pragma once
// Customers and suppliers of a test as the system keeps them: an account of MA_CUENTAS of its view
// type ("CL" a customer of VT_CLIENTES, "PR" a supplier of VT_PROVEEDORES), with its additional data
// (MA_CUENTASADIC) holding the other columns the views show.
//
//   prueba::cliente(db->gCnn(), "C001", "TALLER EL RAYO", {{"Numero_Documento", Valor("20-12345678-6")}});
//   prueba::proveedor(*cn, "P7", "DISTRIBUIDORA", {{"Calle", Valor("MITRE")}});

#include "platform/ado/ado.h"

#include <QList>
#include <QPair>
#include <QString>

namespace prueba {

// A column of the additional data and its value: the views show Numero_Documento as NUMERO_DOCUMENTO
// and idvendedor as IDVENDEDOR, the other columns under their own names.
using DatoCuenta = QPair<QString, Valor>;

inline void cuentaDeVista(ADODB::Connection &cn, const QString &tipo, const QString &codigo,
                          const Valor &razon, const QList<DatoCuenta> &datos = {})
{
    cn.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES (?, ?, ?)"),
               {Valor(codigo), razon, Valor(tipo)});
    QString columnas = QStringLiteral("CODIGO"), marcas = QStringLiteral("?");
    QList<Valor> valores{Valor(codigo)};
    for (const DatoCuenta &d : datos) {
        columnas += u',' + d.first;
        marcas += QStringLiteral(", ?");
        valores << d.second;
    }
    cn.Execute(QStringLiteral("INSERT INTO MA_CUENTASADIC (%1) VALUES (%2)").arg(columnas, marcas), valores);
}

inline void cliente(ADODB::Connection &cn, const QString &codigo, const Valor &razon,
                    const QList<DatoCuenta> &datos = {})
{
    cuentaDeVista(cn, QStringLiteral("CL"), codigo, razon, datos);
}

inline void proveedor(ADODB::Connection &cn, const QString &codigo, const Valor &razon,
                      const QList<DatoCuenta> &datos = {})
{
    cuentaDeVista(cn, QStringLiteral("PR"), codigo, razon, datos);
}

} // namespace prueba
