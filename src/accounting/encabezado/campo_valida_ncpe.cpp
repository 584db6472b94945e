// The pending-differences form's field validation (CampoValida) and look-ups (CmdConsultar).
#include "accounting/formulario/frmasientondproncpe.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/cargador/modglobal_cuentas.h"
#include "document/numeracion/ast.h"
#include "lookup/lib_clscons3.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "util/errores.h"
#include "util/formato.h"

namespace Contabilidad {

namespace {

using Documento::rechazarCampo;

// Empty text counts as no number, so an empty SUCURSAL or NUMERO is rejected by CampoValida rather
// than turned into zeros.
bool esNumero(const QString &t)
{
    return !t.isEmpty() && Regional::leerNumero(t).has_value();
}

// The text as a whole number in `ancho` digits; a text that is no number stays as it is.
QString conCeros(const QString &t, int ancho)
{
    // A text that is no number comes back untouched, since converting it to an integer would lose
    // what the operator typed.
    if (!esNumero(t))
        return t;
    // The width is a minimum, not a cut: with `ancho` 4, "7" becomes "0007", while "12345" keeps
    // its five digits.
    return QStringLiteral("%1").arg(ToziJix2::TextoAEntero(t), ancho, 10, QLatin1Char('0'));
}

// Account fields are named by the bare line number, so "1" to the last line pass. "3D", "LETRA"
// and an empty name fail in toInt, which keeps amounts and header fields out of the account
// branch.
bool esCuenta(const QString &dataField)
{
    bool ok = false;
    const int n = dataField.toInt(&ok);
    return ok && n >= 1 && n <= FrmAsientoNDPRoNCPE::Lineas;
}

} // namespace

// Checks one field according to its DataField, writes the normalised value back and leaves the
// verdict in mHayError, which DatosValidos and txtfields_KeyDown read right after the call. The
// work runs in two steps, one for header and account fields and one for amounts, and the message
// is shown at the end. A `return` inside a step leaves only that step.
void FrmAsientoNDPRoNCPE::CampoValida(int Index)
{
    // Cleared on entry so that a rejection of another field doesn't count against this one. An
    // index out of range therefore ends with no error.
    mHayError = false;
    if (Index < 0 || Index >= Campos)
        return;
    QString mensaje;
    ModGlobal::Trampa t(QStringLiteral("CAMPO_VALIDA"), manejadorDatos());
    Documento::PasosCampo paso(t);
    // Both are copies taken before any PonerTexto, so the checks below go on using the text as it
    // was on entry even after the field has been rewritten.
    const QString df = txtfields[std::size_t(Index)].DataField.trimmed();
    const QString valor = txtfields[std::size_t(Index)].Text.trimmed();
    // The code after each call relies on rejection leaving the step. After a failed second account
    // search, for instance, the next line reads a row that doesn't exist.
    auto rechazar = [&](const QString &m) { rechazarCampo(mHayError, mensaje, m); };

    paso([&] {
        if (df.compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0) {
            if (valor.isEmpty()) {
                // An emptied date gets FechaFac back in the field, yet the validation still fails,
                // so the operator has to confirm the restored date.
                PonerTexto(Index, FechaFac);
                rechazar(QStringLiteral("Debe informar la fecha del Asiento Contable!!!"));
            }
            const auto f = Regional::leerFecha(valor);
            if (!f || f->date() == Regional::fechaCero())
                rechazar(QStringLiteral("La Fecha Ingresada no es válida!!!"));
        } else if (df.compare(QLatin1String("SUCURSAL"), Qt::CaseInsensitive) == 0) {
            if (!esNumero(valor))
                rechazar(QStringLiteral("Se requiere un valor numerico"));
            PonerTexto(Index, conCeros(valor, 4));
            // A new branch needs a number of its own, so NUMERO is filled again. While saving,
            // DatosValidos also passes through here, and asking again would replace the number
            // that the operator sees.
            if (!mGrabando) {
                QString tc = QStringLiteral("NCPE"), suc = txtfields[std::size_t(Index)].Text, nro, letra;
                bool modifica = false;
                ast::Obtener_Nro_Comprobante(tc, suc, nro, letra, modifica, true, QString(), QString(),
                                             false);
                PonerTexto(Indice(QStringLiteral("NUMERO")), nro);
            }
        } else if (df.compare(QLatin1String("NUMERO"), Qt::CaseInsensitive) == 0) {
            if (!esNumero(valor))
                rechazar(QStringLiteral("Se requiere un valor numerico"));
            PonerTexto(Index, conCeros(valor, 8));
        } else if (df.compare(QLatin1String("LETRA"), Qt::CaseInsensitive) == 0) {
            // Key parts are padded here because SUCURSAL and NUMERO may not have been validated
            // yet: branch 3 and number 125 are looked up as "0003" and "00000125".
            const QString suc = QStringLiteral("%1").arg(
                ToziJix2::TextoAEntero(Texto(QStringLiteral("SUCURSAL"))), 4, 10, QLatin1Char('0'));
            const QString nro = QStringLiteral("%1").arg(
                ToziJix2::TextoAEntero(Texto(QStringLiteral("NUMERO"))), 8, 10, QLatin1Char('0'));
            QString letra = valor, motivo;
            if (!ast::ValidaNumeroComprobante(TC, suc, nro, letra, motivo, Texto(QStringLiteral("FECHA"))))
                rechazar(motivo);
            // A note loaded for change is already in MV_ASIENTOS and would be found as its own
            // duplicate, so the search is made only for new notes.
            if (!mModificando) {
                ADODB::Recordset rs;
                CierreRecordset cierre(rs);
                QString sql =
                    QStringLiteral("SELECT TC FROM @ADMIN_MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND "
                                   "NUMERO = ? AND LETRA = ?");
                gDB_Dll().AbrirRecordsetConParametros(sql, rs,
                                                      {Valor(TC), Valor(suc), Valor(nro), Valor(valor)});
                // A recordset still closed after the call means the read failed. It is raised as
                // an error so that it can't be taken for "no rows", which here would mean that the
                // number is free.
                if (rs.State() == ADODB::adStateClosed)
                    throw ErrorVB(3704, QStringLiteral("No se pudo leer el asiento del comprobante"),
                                  QStringLiteral("CAMPO_VALIDA"));
                if (!rs.Eof())
                    rechazar(QStringLiteral("El Comprobante ya fue cargado."));
            }
            DetalleOn(true);
        } else if (df.compare(QLatin1String("Motivo"), Qt::CaseInsensitive) == 0) {
            if (valor.isEmpty())
                return;
            const QString codigo = ToziJix2::CodigoFormateado(valor, 4);
            ADODB::Recordset rs;
            CierreRecordset cierre(rs);
            // CHARINDEX looks for the column's value inside 'NCPE', not the other way round: a
            // motive with 'NC' or 'NCPE' qualifies, one with a longer list such as 'FC,NCPE'
            // doesn't. Blank and null values are left out by the `<> ''` test.
            QString sql = QStringLiteral("SELECT DESCRIPCION FROM V_TA_MOTIVOCPRA WHERE IDMOTIVOCPRA = ? AND "
                                         "HABILITADOPARA <> '' AND CHARINDEX(HABILITADOPARA, 'NCPE', 1) > 0");
            gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
            if (rs.State() == ADODB::adStateClosed)
                throw ErrorVB(3704, QStringLiteral("No se pudo leer el motivo"),
                              QStringLiteral("CAMPO_VALIDA"));
            if (rs.Eof()) {
                lblMot = QStringLiteral("...");
                rechazar(QStringLiteral("El motivo ingresado es inexistente"));
            }
            lblMot = ToziJix2::ValorNoNulo(rs.Fields(0).Value()).textoNoNulo();
        } else if (esCuenta(df)) {
            const int linea = df.toInt() - 1;
            // An empty account is valid and means an unused line. Its description goes back to
            // "..." and the change handler is told, as the label may have changed while the text
            // did not.
            if (valor.isEmpty()) {
                lblFields[std::size_t(linea)] = QStringLiteral("...");
                txtfields_Change(Index);
                return;
            }
            ADODB::Recordset rs;
            CierreRecordset cierre(rs);
            // The column name is put into the SQL text, so it must stay one of the literals used
            // below; the operator's text travels as a bound value. Both searches reuse `rs`, and
            // the field positions read later (0 to 3) follow this SELECT order.
            const auto buscar = [&](const char *columna) {
                QString sql =
                    QStringLiteral("SELECT CODIGO, DESCRIPCION, TITULO, MEDIODEPAGO FROM MA_CUENTAS WHERE "
                                   "LTRIM(RTRIM(%1)) = ?")
                        .arg(QLatin1String(columna));
                gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(valor)});
                if (rs.State() == ADODB::adStateClosed)
                    throw ErrorVB(3704, QStringLiteral("No se pudo leer la cuenta"),
                                  QStringLiteral("CAMPO_VALIDA"));
                return !rs.Eof();
            };
            QString codigo = valor;
            // The main code has priority. When only CODIGOOPCIONAL matches, the field is rewritten
            // with the CODIGO of that row, so the remaining checks work on the main code.
            if (!buscar("CODIGO")) {
                if (!buscar("CODIGOOPCIONAL"))
                    rechazar(QStringLiteral("Cuenta Inexistente..."));
                codigo = ToziJix2::ValorNoNulo(rs.Fields(0).Value()).textoNoNulo().trimmed();
                PonerTexto(Index, codigo);
            }
            const Valor titulo = rs.Fields(2).Value();
            // TITULO marks heading accounts, which take no entries. Null or empty is tested before
            // CBool and counts as "not a heading".
            if (!titulo.esNull() && !titulo.esEmpty() && titulo.CBool())
                rechazar(QStringLiteral("La cuenta ingresada no es imputable."));
            if (!ToziJix2::ValorNoNulo(rs.Fields(3).Value()).textoNoNulo().trimmed().isEmpty())
                rechazar(QStringLiteral("La cuenta ingresada no puede ser un Medio de Pago."));
            if (!ModGlobal::CuentaHabilitadaUsuario(ModGlobal::gUsuarioLogeado, codigo))
                rechazar(QStringLiteral("La Cuenta: ") + codigo + QStringLiteral(" está reservada."));
            if (df != u"1" && codigo.compare(Texto(QStringLiteral("1")).trimmed(), Qt::CaseInsensitive) == 0)
                rechazar(QStringLiteral("La Cuenta: ") + codigo +
                         QStringLiteral(" ya esta informada en la linea 1."));
            lblFields[std::size_t(linea)] = ToziJix2::ValorNoNulo(rs.Fields(1).Value()).textoNoNulo();
            txtfields_Change(Index);
        }
    });

    // The amounts: written back as money, within the origin's amount, never negative.
    const bool esImporteDeLinea =
        df.size() >= 2 && esCuenta(df.left(df.size() - 1)) &&
        (df.endsWith(u'D', Qt::CaseInsensitive) || df.endsWith(u'H', Qt::CaseInsensitive));
    paso([&] {
        if (!esImporteDeLinea || valor.isEmpty())
            return;
        const Moneda escrito = importe(valor);
        PonerTexto(Index, dinero(escrito));
        // The limit applies to the column totals, not to the single amount. With a Tope of 1000, a
        // debit total of 1000 passes and 1000.01 is rejected; a zero Tope means no limit.
        if (Tope != Moneda() && (importe(LblTotalDebe) > Tope || importe(LblTotalHaber) > Tope))
            rechazar(QStringLiteral("El importe no puede superar el valor del comprobante origen: ") +
                     Tope.texto());
        if (escrito < Moneda())
            rechazar(QStringLiteral("El importe no puede estar en negativo "));
    });
    paso.salida(mHayError, [&] {
        Dialogos::MsgBox(mensaje, vbCritical + vbOKOnly, QStringLiteral("Aviso al operador..."));
    });
}

// Opens the look-up that the current field's Tag asks for, writes the choice into the field and
// then acts as if Enter had been pressed. Fields with an empty or unknown Tag do nothing.
void FrmAsientoNDPRoNCPE::CmdConsultar()
{
    if (mIndiceActual < 0 || mIndiceActual >= Campos)
        return;
    // The index is copied because the focus, and with it mIndiceActual, may move before the last
    // line uses it.
    const int i = mIndiceActual;
    const QString tag = txtfields[std::size_t(i)].Tag.trimmed();
    if (tag.isEmpty())
        return;
    if (tag.compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0) {
        if (const auto elegida =
                Dialogos::ElegirFecha(QStringLiteral("Fecha"), txtfields[std::size_t(i)].Text))
            mFechaElegida = *elegida;
        PonerTexto(i, mFechaElegida);
    } else if (tag.compare(QLatin1String("MA_CUENTAS"), Qt::CaseInsensitive) == 0 ||
               tag.compare(QLatin1String("MA_CUENTAS1"), Qt::CaseInsensitive) == 0) {
        Lib_ClsCons3 consulta;
        consulta.CampoDevuelto = QStringLiteral("CODIGO");
        // Heading accounts are filtered out here, in line with CampoValida. Payment-method
        // accounts can still be picked and are refused by the validation that follows.
        QString campo, donde = QStringLiteral("(( tipovista = '' or tipovista  is null) and titulo = 0) ");
        consulta.ConsultaSearch(QStringLiteral("ma_cuentas"), consulta.CmpsDevueltos, QString(), campo,
                                donde);
        PonerTexto(i, consulta.ValorDevuelto.textoNoNulo().trimmed());
    } else if (tag.compare(QLatin1String("V_TA_MOTIVOCPRA"), Qt::CaseInsensitive) == 0) {
        Lib_ClsCons3 consulta;
        consulta.CampoDevuelto = QStringLiteral("IdMotivoCpra");
        RefColeccion ninguna;
        QString campo, donde = QStringLiteral(" CHARINDEX(HABILITADOPARA,'NCPE',1)>0");
        consulta.ConsultaSearch(QStringLiteral("V_TA_MOTIVOCPRA"), ninguna, QString(), campo, donde);
        PonerTexto(Indice(QStringLiteral("Motivo")), consulta.ValorDevuelto.textoNoNulo().trimmed());
    } else {
        return;
    }
    // Runs the same path as a typed Enter: CampoValida checks the choice, and the focus moves on
    // only if it passes.
    txtfields_KeyDown(i, 13, 0);
}

} // namespace Contabilidad
