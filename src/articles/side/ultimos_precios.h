#pragma once
// The last prices of an article without their window: the description of the article and the ten
// newest lines in which one account received it in documents of one type (two lines of one document
// are two rows), each with its date, document, quantity and amount without VAT as the database
// gives them. FrmMuestraUltimosPrecios (side/ventanas_lado_ui.h) lists them.
//
//   Articulos::UltimosPrecios u;
//   u.CargarDatos(QStringLiteral("A100"), QStringLiteral("C001"), QStringLiteral("FC"));
//   u.lblDescArticulo; u.filas[0].Importe
//
// The code, the account and the type reach the database bound.

#include <QString>
#include <vector>

namespace Articulos {

class UltimosPrecios {
public:
    struct Fila {
        QString Fecha;
        QString Comprobante; // type, " - ", number
        QString Cantidad;
        QString Importe; // IMPORTE_S_IVA
    };
    QString lblDescArticulo; // "" when the article is not found
    std::vector<Fila> filas;

    // The statement of the list, with three bound markers: type, article code (25 characters), account.
    static QString Sentencia();
    void CargarDatos(const QString &pIdArticulo, const QString &pCuenta, const QString &pTC);
};

} // namespace Articulos
