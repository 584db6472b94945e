#pragma once
// A label report run on the printer through the report component: the report file, a parameter list,
// a selection formula, a connection text, five formula texts and three sub-report names. The
// component reads its rows through the program's open connection, so the connection text is kept
// for the callers' sake only. A report file that cannot be read is told by the component, which then
// prints nothing; any other failure of the run raises ErrorVB to the caller.
//
//   Balanza::ImprimeReporte(ToziJix2::CarpetaConBarra(ToziJix2::CarpetaInformes()) +
//                               Balanza::InformeEtiquetaVentas,
//                           {QString()}, {}, {}, {{}, {}, cliente, nroPedido, ean}, {});

#include <array>
#include <QString>
#include <QStringList>

namespace Balanza {

// The sales weighing's label: the customer, the document key and the bar code of the weight.
inline const QString InformeEtiquetaVentas = QStringLiteral("V_MV_ETIQUETAS_BALANZA.rpt");

void ImprimeReporte(const QString &archivo, const QStringList &parametros, const QString &seleccion,
                    const QString &conexion, const std::array<QString, 5> &formulas,
                    const std::array<QString, 3> &subinformes);

// The formula texts of the sales weighing's label: "cliente='<account> - <name>'",
// "nroPedido='<type><point of sale><number><letter>'" and "Ean='*<code><kilos>*'" (the code and the
// kilos without their separator, each written with at least five digits when it is a number); a
// quote inside a value doubled.
QString FormulaCliente(const QString &cuenta, const QString &nombre);
QString FormulaPedido(const QString &textoTipo, const QString &sucursal, const QString &numero,
                      const QString &letra);
QString FormulaEan(const QString &codigo, const QString &kilos);

} // namespace Balanza
