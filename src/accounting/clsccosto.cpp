// The cost-centre split of a save's entry lines, and the cost-centre rows of stored entries.
#include "accounting/clsccosto.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"

#include <optional>

namespace {

// Decides which entry lines take a cost-centre split and turns the splits into statements with
// bound values. HayCuentasCC fills Lineas, SCriptCCosto puts each line through the form and keeps
// the answers in m_repartos under the same indexes, and ReescribeCCosto replays those answers once
// the lines have their numbers, so the three run in that order on one object. The operations that
// read stored entries refill the same Lineas, so they must not come between HayCuentasCC and
// SCriptCCosto. SCriptCCosto sets gContadorCCosto, which lives outside the class, and
// ActualizaHayCuentasCC2 reads it.
constexpr int AnchoCodigoClsCC = 4;

// Whether the account takes a split: a row of its fixed split, or a distribution table. Both
// lookups run. `exactas`: the stored-entry form (untrimmed comparison).
bool cuentaConReparto(const QString &cuenta, bool exactas)
{
    DB_Dll &db = gDB_Dll();
    const Condicion condicion =
        Condicion::Y({Condicion::Igual(QStringLiteral("CODIGO"), Valor(cuenta)),
                      Condicion(QStringLiteral("(NOT CC_DIST IS NULL OR CC_DIST<>'')"))});
    bool fija = false, tabla = false;
    if (exactas) {
        fija = db.ExisteEnTablaST(QStringLiteral("MA_CUENTASCCOSTO"), cuenta, QStringLiteral("CODIGO"),
                                  nullptr, Valor(8), QString(), false);
        tabla = db.ExisteEnTablaST(QStringLiteral("MA_CUENTAS"), cuenta, QStringLiteral("CODIGO"), nullptr,
                                   Valor(8), condicion, false);
    } else {
        fija = db.ExisteEnTabla(QStringLiteral("MA_CUENTASCCOSTO"), cuenta, QStringLiteral("CODIGO"), nullptr,
                                Valor(8), QString(), true);
        tabla = db.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), cuenta, QStringLiteral("CODIGO"), nullptr,
                                 Valor(8), condicion, true);
    }
    return fija || tabla;
}

// The text before the first "|", which is then taken off the front; ErrorVB 5 without one.
QString campoLinea(QString &linea)
{
    // Works by consuming its argument: "111|250|D|" returns "111" and leaves "250|D|". An empty
    // field still uses up its bar, so "|D|" returns "" and leaves "D|". When the bar is missing,
    // linea is left as it was.
    const qsizetype barra = linea.indexOf(u'|');
    if (barra < 0)
        throw ErrorVB(ErroresVB::InvalidProcedureCall,
                      QStringLiteral("Argumento o llamada a procedimiento no válida"));
    const QString campo = linea.left(barra);
    linea = linea.mid(barra + 1);
    return campo;
}

// The entry number of the first statement of a split chosen before ("" when there is none): its
// number, or its placeholder.
QString numeroDeReparto(const ADODB::Guion &reparto)
{
    // The kind of statement is checked before the fixed index below is used, because another
    // statement's values would hold something else there, or be too few.
    if (reparto.isEmpty() || !Contabilidad::EsSentenciaCCosto(reparto.front()))
        return QString();
    return reparto.front().valores[Contabilidad::ValorNumeroAsientoCC].textoNoNulo();
}

// A whole number of a key column, bound as a number; ErrorVB 13 for a text that is not one.
Valor enteroClsCC(const QString &texto)
{
    // Surrounding blanks are accepted, so " 12 " gives 12, while "" and "12a" both fail the
    // conversion.
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        ErroresVB::errorTipos();
    return Valor(qint64(n));
}

} // namespace

namespace Contabilidad {

bool ClsCCosto::HayCuentasCC(const std::vector<LineaCCosto> &LineasAsiento)
{
    // The placeholder at index 0 is put back on each call, so the real lines start at 1 and a size
    // of 1 means that no line takes a split. m_repartos is left alone here, which lets
    // ReescribeCCosto call this method and still find the earlier split.
    Lineas.assign(1, LineaCCosto{});
    for (const LineaCCosto &l : LineasAsiento) {
        const QString cuenta = l.Cuenta.trimmed();
        if (cuenta.isEmpty() || !cuentaConReparto(cuenta, false))
            continue;
        // The copy keeps the number, sequence and amount of the caller's line but gets the trimmed
        // account and a blank cost centre with percentage 0. Both passes of a save store the
        // account trimmed this way, so ReescribeCCosto can compare the two directly.
        LineaCCosto n = l;
        n.Cuenta = cuenta;
        n.CCosto = QStringLiteral("    ");
        n.Porcentaje = 0;
        Lineas.push_back(n);
    }
    return Lineas.size() > 1;
}

std::optional<ADODB::Guion> ClsCCosto::SCriptCCosto(bool NumerarSecuencia, const ADODB::Guion &CCostoActual)
{
    gContadorCCosto = NumerarSecuencia ? 0 : -1;
    // An engaged but empty script means there was nothing to write. The disengaged value is kept
    // for a cancelled form, so callers must test the optional itself and not whether the script is
    // empty.
    std::optional<ADODB::Guion> resultado = ADODB::Guion{};
    // Sized like Lineas, placeholder included, so that index i means the same line in both. An
    // entry whose Cuenta stays empty stands for a line without a split.
    m_repartos.assign(Lineas.size(), RepartoLinea{});
    // Lineas is empty until one of the filling methods has run, and size() - 1 on an unsigned 0
    // would wrap round to a huge count.
    const std::size_t cantidad = Lineas.empty() ? 0 : Lineas.size() - 1;
    for (std::size_t i = 1; i <= cantidad; ++i) {
        const LineaCCosto &l = Lineas[i];
        // A freshly loaded form for every line.
        FrmConfirmaCCosto f;
        f.Form_Load();
        QString cuenta = l.Cuenta;
        Moneda importe = l.Importe;
        f.CargarCcostos(cuenta, importe, QString(), CCostoActual);
        // The line's entry in m_repartos keeps its empty account, which ReescribeCCosto takes as
        // nothing to write.
        if (!f.gHayCCostos)
            continue;
        // With type FC, point of sale 0001, number 00000123 and letter A the title reads "FC
        // 0001-00000123 A".
        f.LblTitulo = l.TC + u' ' + l.Sucursal + u'-' + l.Numero + u' ' + l.Letra;
        bool mostrar = false;
        f.Pideconfirmacion(mostrar);
        if (mostrar)
            MostrarFrmConfirmaCCosto(f);
        else
            f.gCancelar = false;
        // One cancelled line discards the statements of the lines before it as well, and the kept
        // splits are blanked so that a later rewrite cannot bring back part of them. The loop is
        // left with break, not return, so that the counter is still reset below.
        if (f.gCancelar) {
            resultado.reset();
            m_repartos.assign(Lineas.size(), RepartoLinea{});
            break;
        }
        *resultado += f.SCriptCCosto(l.Periodo, l.NumeroAsiento, l.DebeHaber, l.TipoReg, l.Moneda, l.Fecha,
                                     l.Secuencia);
        // The account and amount are stored beside the rows as the check that ReescribeCCosto
        // makes before it uses them again.
        m_repartos[i] = {l.Cuenta, l.Importe, f.Reparto()};
    }
    gContadorCCosto = 0;
    return resultado;
}

ADODB::Guion ClsCCosto::ReescribeCCosto(const std::vector<LineaCCosto> &LineasAsiento)
{
    // The accounts are looked up again for the numbered lines, so Lineas is rebuilt with the new
    // entry numbers and sequences in it.
    HayCuentasCC(LineasAsiento);
    // A different count means the indexes no longer pair up. m_repartos has size 0 until
    // SCriptCCosto has run, while Lineas has at least its placeholder, so a call without that
    // earlier pass ends here too.
    if (Lineas.size() != m_repartos.size())
        throw ErrorVB(
            ErroresVB::InvalidProcedureCall,
            QStringLiteral("Las líneas del asiento no son las que se repartieron en centros de costo"));
    ADODB::Guion resultado;
    for (std::size_t i = 1; i < Lineas.size(); ++i) {
        const LineaCCosto &l = Lineas[i];
        const RepartoLinea &r = m_repartos[i];
        if (r.Cuenta.isEmpty())
            continue; // a line whose split had no rows
        // The kept rows hold amounts that were worked out for the old line. If the split was made
        // on 100.00 and the line now says 120.00, writing them would leave rows that do not match
        // the entry. The other fields may differ and are taken from the new line.
        if (r.Cuenta != l.Cuenta || r.Importe != l.Importe)
            throw ErrorVB(
                ErroresVB::InvalidProcedureCall,
                QStringLiteral("Las líneas del asiento no son las que se repartieron en centros de costo"));
        // The last row first, as the form writes them.
        ADODB::Guion lineas;
        for (const FilaReparto &fila : r.Filas)
            lineas.prepend(SentenciaCCosto(l.Periodo, l.NumeroAsiento, l.DebeHaber, l.TipoReg,
                                           ToziJix2::CodigoFormateado(l.Moneda, AnchoCodigoClsCC), l.Fecha,
                                           l.Cuenta, l.Secuencia, fila.CCosto, Valor(fila.Porcentaje),
                                           Valor(fila.Importe)));
        // Lines keep their order while the rows inside each are reversed: rows a, b of the first
        // line and c, d of the second come out as b, a, d, c.
        resultado += lineas;
    }
    return resultado;
}

// ---- Stored entries --------------------------------------------------------------------------------

ADODB::Guion ClsCCosto::SCriptCCosto2() const
{
    ADODB::Guion resultado;
    for (std::size_t i = 1; i < Lineas.size(); ++i) {
        const LineaCCosto &l = Lineas[i];
        // Lines filled by HayCuentasCC have percentage 0 and a blank cost centre, so they yield
        // nothing here. A skipped line still uses up its index: with three lines and the second
        // skipped, the statements carry the sequences 3 and then 1.
        if (!(l.Porcentaje > 0) || l.CCosto.trimmed().isEmpty())
            continue;
        resultado.prepend(SentenciaCCosto(l.Periodo, l.NumeroAsiento, l.DebeHaber, l.TipoReg, l.Moneda,
                                          l.Fecha, l.Cuenta, QString::number(i), l.CCosto.trimmed(),
                                          Valor(double(l.Porcentaje)), Valor(l.Importe)));
    }
    return resultado;
}

void ClsCCosto::ActualizaHayCuentasCC2(ADODB::Guion &Guion, const QString &Asiento) const
{
    // Converted before the loop, so that a text which is not a whole number raises its error while
    // the statements are still untouched.
    const Valor numero = enteroClsCC(Asiento);
    for (ADODB::Sentencia &s : Guion) {
        if (!EsSentenciaCCosto(s))
            continue;
        Valor &n = s.valores[ValorNumeroAsientoCC];
        // Only the placeholder is replaced; a statement that already holds a real number keeps it.
        if (n.esTexto() && n.texto() == MarcaNumeroAsiento)
            n = numero;
        Valor &sec = s.valores[ValorSecuenciaCC];
        // The loop reads the counter without advancing it, so the placeholders filled in one call
        // all get the same sequence.
        if (sec.esTexto() && sec.texto() == MarcaSecuencia)
            sec = Valor(int(gContadorCCosto));
    }
}

bool ClsCCosto::HayCuentasCC2(QString &LineaVariables, const ADODB::Guion &CCostoActual)
{
    // The list is emptied before any test, so a false answer also leaves no lines of an earlier
    // call behind.
    Lineas.assign(1, LineaCCosto{});
    if (LineaVariables.trimmed().isEmpty())
        return false;
    // The account goes to the lookup with its blanks, as the untrimmed comparison expects, and is
    // trimmed only when it is stored in the line.
    const QString cuenta = campoLinea(LineaVariables);
    if (!cuentaConReparto(cuenta, true))
        return false;
    // The fields have no names, so the order of these reads alone gives each its meaning; a
    // swapped pair would still parse.
    const QString importe = campoLinea(LineaVariables);
    const QString marca = campoLinea(LineaVariables);
    const QString moneda = campoLinea(LineaVariables);
    const QString fecha = campoLinea(LineaVariables);
    const QString tc = campoLinea(LineaVariables);
    const QString sucursal = campoLinea(LineaVariables);
    const QString numero = campoLinea(LineaVariables);
    const QString letra = campoLinea(LineaVariables);

    LineaCCosto l;
    l.Cuenta = cuenta.trimmed();
    l.Importe = ToziJix2::TextoAImporte(importe);
    l.DebeHaber = marca;
    // The default is already four characters wide, the width that CodigoFormateado is asked for
    // with a given currency.
    l.Moneda =
        moneda.isEmpty() ? QStringLiteral("   1") : ToziJix2::CodigoFormateado(moneda, AnchoCodigoClsCC);
    l.Fecha = fecha;
    l.TC = tc;
    l.Sucursal = sucursal;
    l.Numero = numero;
    l.Letra = letra;
    l.Periodo = QString::number(ModGlobal::gPeriodo);
    // The register type is not among the nine fields, so it is looked up by document type; a blank
    // result becomes four blanks.
    const QString subdiario = gDB_Dll()
                                  .DatosTabla(QStringLiteral("MA_SUBDIARIOSCOMPROBANTES"), tc,
                                              QStringLiteral("SUBDIARIO"), QStringLiteral("TC"), Valor(8))
                                  .textoNoNulo();
    l.TipoReg = subdiario.trimmed().isEmpty() ? QStringLiteral("    ") : subdiario;
    // A script that is not empty but does not start with a cost-centre statement gives an empty
    // number here, not the placeholder.
    l.NumeroAsiento = CCostoActual.isEmpty() ? MarcaNumeroAsiento : numeroDeReparto(CCostoActual);
    l.Secuencia = MarcaSecuencia;
    Lineas.push_back(l);
    return true;
}

ADODB::Guion ClsCCosto::LeeCCosto(const QString &Periodo, const QString &Mes, const QString &Asiento,
                                  const QString &Cuenta, const QString &secuencia, const QString &TipoReg,
                                  const QString &TC, const QString &Suc, const QString &Nro,
                                  const QString &Letra, const QString &NewNroAsiento,
                                  const QString &NewPeriodo, bool BuscaSinSecuencia)
{
    ADODB::Guion resultado;
    Lineas.assign(1, LineaCCosto{});
    const QString base =
        QStringLiteral("Select * from MV_ASIENTOSCCOSTO  with(nolock)  WHERE  PERIODO = ? AND "
                       " MES_OPERATIVO = ? AND  [NUMERO ASIENTO] = ? AND  CUENTA = ? AND "
                       " TIPO_REG = ?");
    // The period, month and entry number are converted before the query runs, so a text that is
    // not a whole number raises ErrorVB 13 without reading anything.
    const QList<Valor> parametros = {enteroClsCC(Periodo), enteroClsCC(Mes), enteroClsCC(Asiento),
                                     Valor(Cuenta), Valor(TipoReg)};
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql = base + QStringLiteral(" and Secuencia = ?");
    db.AbrirRecordsetConParametros(sql, rs, parametros + QList<Valor>{enteroClsCC(secuencia)});
    bool hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
    // The wider search replaces the first one only when that found no row, so rows of the exact
    // sequence are never mixed with rows of others.
    if (!hay && BuscaSinSecuencia) {
        sql = base + u' ';
        db.AbrirRecordsetConParametros(sql, rs, parametros);
        hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
    }
    for (; hay && !rs.Eof(); rs.MoveNext()) {
        const auto campo = [&](const char *nombre) {
            return ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(nombre)).Value());
        };
        LineaCCosto l;
        l.Cuenta = Cuenta.trimmed();
        // An amount that arrives as empty text counts as zero instead of going through the
        // conversion.
        l.Importe = campo("Importe").esTexto() && campo("Importe").texto().isEmpty()
                        ? Moneda()
                        : campo("Importe").CCur();
        l.DebeHaber = campo("Debe-Haber").textoNoNulo();
        const Valor fecha = rs.Fields(QStringLiteral("fecha")).Value();
        l.Fecha = fecha.esNull() ? QString() : fecha.CDate().date().toString(Qt::ISODate);
        l.Moneda = ToziJix2::CodigoFormateado(campo("Moneda").textoNoNulo(), AnchoCodigoClsCC);
        l.NumeroAsiento = NewNroAsiento.isEmpty() ? campo("numero asiento").textoNoNulo() : NewNroAsiento;
        l.Periodo = NewPeriodo.isEmpty() ? campo("Periodo").textoNoNulo() : NewPeriodo;
        l.TipoReg = campo("Tipo_Reg").textoNoNulo();
        l.TC = TC;
        l.Sucursal = Suc;
        l.Numero = Nro;
        l.Letra = Letra;
        // Padded or cut to exactly four characters: "12" becomes "12  " and "12345" becomes
        // "1234".
        l.CCosto = campo("CCosto").textoNoNulo().leftJustified(AnchoCodigoClsCC, u' ', true);
        const Valor porcentaje = campo("Porcentaje");
        l.Porcentaje = porcentaje.esTexto() && porcentaje.texto().isEmpty() ? 0.0f : float(porcentaje.CDbl());
        Lineas.push_back(l);
        // The statements follow the order in which the rows are read, without the filter on
        // percentage and cost centre that SCriptCCosto2 applies.
        resultado << SentenciaCCosto(l.Periodo, l.NumeroAsiento, l.DebeHaber, l.TipoReg, l.Moneda, l.Fecha,
                                     l.Cuenta, MarcaSecuencia, l.CCosto.trimmed(),
                                     Valor(double(l.Porcentaje)), Valor(l.Importe));
    }
    db.CierraRecordset(rs);
    return resultado;
}

} // namespace Contabilidad
