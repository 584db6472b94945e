/*
 * Builds the three formula texts of the sales weighing's label and sends a label report to the
 * printer through the shared report component. The text builders only trim, join and quote their
 * values, so they can be called in any order before the run.
 */
#include "weighing/sales/etiqueta_balanza.h"

#include "output/reports/componente_reporte.h"
#include "platform/tozijix2.h"

namespace Balanza {

namespace {

QString citado(const QString &valor)
{
    // Doubling the quote keeps a name such as O'Brien from ending the formula's text literal
    // early.
    return QString(valor).replace(u'\'', QStringLiteral("''"));
}

// At least five digits when the text is a number; any other text as it is.
QString cincoDigitos(const QString &texto)
{
    // An empty text doesn't count as a number, so it stays empty and is not turned into zeros.
    bool numero = !texto.isEmpty();
    for (const QChar c : texto)
        numero = numero && c.isDigit();
    return numero ? ToziJix2::RellenaCeros(texto, 5) : texto;
}

} // namespace

void ImprimeReporte(const QString &archivo, const QStringList &parametros, const QString &seleccion,
                    const QString &conexion, const std::array<QString, 5> &formulas,
                    const std::array<QString, 3> &subinformes)
{
    Q_UNUSED(parametros);
    Q_UNUSED(conexion);
    Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
    c.Destino = Reportes::ComponenteReporte::CodigoImpresora;
    std::array<std::optional<QString>, 5> valores;
    // An empty text is passed as an absent value, not as an empty formula.
    for (std::size_t i = 0; i < formulas.size(); ++i)
        if (!formulas[i].isEmpty())
            valores[i] = formulas[i];
    c.Ejecutar(archivo, {}, seleccion, valores, subinformes);
}

QString FormulaCliente(const QString &cuenta, const QString &nombre)
{
    return QStringLiteral("cliente='") + citado(cuenta.trimmed() + QStringLiteral(" - ") + nombre.trimmed()) +
           u'\'';
}

QString FormulaPedido(const QString &textoTipo, const QString &sucursal, const QString &numero,
                      const QString &letra)
{
    // Only the last five characters of the type text enter the key, trimmed after the cut.
    const QString clave =
        textoTipo.right(5).trimmed() + sucursal.trimmed() + numero.trimmed() + letra.trimmed();
    return QStringLiteral("nroPedido='") + citado(clave) + u'\'';
}

QString FormulaEan(const QString &codigo, const QString &kilos)
{
    // Both separators go, so the weight is written as bare digits: code 123 with 12,50 kilos gives
    // 00123 and 01250, hence Ean='*0012301250*'.
    QString peso = kilos.trimmed();
    peso.remove(u'.');
    peso.remove(u',');
    return QStringLiteral("Ean='*") + citado(cincoDigitos(codigo.trimmed()) + cincoDigitos(peso)) +
           QStringLiteral("*'");
}

} // namespace Balanza
