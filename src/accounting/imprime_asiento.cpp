/*
 * Turns the identity of an accounting document or entry into a report run. A first function builds
 * a plain value holding layout, selection formula, formulas and target, without touching the
 * report component; a second copies that value into the shared component, runs it and closes it.
 * Bad input therefore raises its error before the component's state changes.
 */
#include "accounting/imprime_asiento.h"

#include "db/db_dll.h"
#include "output/reports/componente_reporte.h"
#include "platform/errorvb.h"
#include "startup/configuracion.h"

#include <QRegularExpression>

namespace ast {

namespace {

// A month or entry number as it enters the formula: the whole number it states, else an
// invalid-argument error.
QString enteroDeAsiento(const QString &texto, const char *que)
{
    // Admits an optional sign and ASCII digits only, because the result is written unquoted into
    // the formula.
    static const QRegularExpression entero(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = texto.trimmed();
    // Stays false when the pattern does not match and turns false when the number exceeds 64 bits,
    // so both cases reach the same error.
    bool ok = false;
    const qint64 n = entero.match(t).hasMatch() ? t.toLongLong(&ok) : 0;
    if (!ok)
        throw ErrorVB(ErroresVB::InvalidProcedureCall,
                      QStringLiteral("El %1 del asiento no es un número entero: %2")
                          .arg(QString::fromLatin1(que), texto));
    // Written anew from the number, so " +03 " enters the formula as 3.
    return QString::number(n);
}

} // namespace

ImpresionAsiento PreparaImpresionAsiento(const QString &TC, const QString &Sucursal, const QString &Numero,
                                         const QString &Letra, const QString &MesOperativo,
                                         const QString &NumeroAsiento, const Valor &Periodo,
                                         bool ConCentroCosto, bool APantalla, bool Formato80mm)
{
    ImpresionAsiento r;
    const QString documento =
        QStringLiteral("{MV_ASIENTOS.TC} = ") + DB_Dll::SQLValue(TC.trimmed()) +
        QStringLiteral(" AND {MV_ASIENTOS.SUCURSAL} = ") + DB_Dll::SQLValue(Sucursal.trimmed()) +
        QStringLiteral(" AND {MV_ASIENTOS.NUMERO} = ") + DB_Dll::SQLValue(Numero.trimmed()) +
        QStringLiteral(" AND {MV_ASIENTOS.LETRA} = ") + DB_Dll::SQLValue(Letra.trimmed());
    // With period 0 the month and entry number are not looked at, so they may be blank or not
    // numeric.
    if (Periodo.textoNoNulo() == QLatin1String("0")) {
        r.seleccion = documento;
    } else {
        if (Periodo.esNull())
            throw ErrorVB(ErroresVB::InvalidProcedureCall, QStringLiteral("El período del asiento es nulo"));
        const QString mes = enteroDeAsiento(MesOperativo, "mes");
        const QString numero = enteroDeAsiento(NumeroAsiento, "número");
        r.seleccion = QStringLiteral("{MV_ASIENTOS.PERIODO} = ") +
                      DB_Dll::SQLValue(Periodo, QStringLiteral("'")) + QStringLiteral(" AND ") + documento +
                      QStringLiteral(" AND {MV_ASIENTOS.MES_OPERATIVO} = ") + mes +
                      QStringLiteral(" AND {MV_ASIENTOS.NUMERO ASIENTO} = ") + numero;
    }
    r.pantalla = APantalla;
    // Cost centre is tested first, so it wins when the 80 mm format is asked for as well.
    if (ConCentroCosto) {
        r.reporte = QStringLiteral("AsientoCCosto");
        r.extras[0] = QStringLiteral("AsientoSueldosCC");
    } else if (Formato80mm) {
        r.reporte = QStringLiteral("Asientos_80mm");
    } else {
        r.reporte = QStringLiteral("Asientos");
    }
    const QString empresa = ModGlobal::Cfg(QStringLiteral("NOMBRE"));
    // Position matters: the caller passes these on by index, company first.
    r.formulas = {QStringLiteral("EMPRESA = '") + empresa + u'\'', QStringLiteral("ENQUEMONEDA = '1'")};
    return r;
}

void ImprimeAsientoReporte(const QString &TC, const QString &Sucursal, const QString &Numero,
                           const QString &Letra, const QString &MesOperativo, const QString &NumeroAsiento,
                           const Valor &Periodo, bool ConCentroCosto, bool APantalla, bool Formato80mm)
{
    const ImpresionAsiento i =
        PreparaImpresionAsiento(TC, Sucursal, Numero, Letra, MesOperativo, NumeroAsiento, Periodo,
                                ConCentroCosto, APantalla, Formato80mm);
    Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
    c.Destino = i.pantalla ? Reportes::ComponenteReporte::CodigoVentana
                           : Reportes::ComponenteReporte::CodigoImpresora;
    // The component takes five optional formulas. The two prepared ones fill places 0 and 1, and
    // the other three stay unset; the bound of 5 keeps a longer list from writing past the array.
    std::array<std::optional<QString>, 5> valores;
    for (qsizetype k = 0; k < i.formulas.size() && k < 5; ++k)
        valores[std::size_t(k)] = i.formulas[k];
    c.Ejecutar(i.reporte + QStringLiteral(".rpt"), {QString()}, i.seleccion, valores, i.extras);
    c.Finalizar(10);
}

} // namespace ast
