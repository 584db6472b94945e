// The pending-documents toolbar's command: the common start, the work of each button, the picker
// call, the progress certificate and the refusal exit.

#include "document/pendientes/tbrcargacpte.h"

#include "db/db_dll.h"
#include "document/servicios/clscmncptes.h"
#include "lookup/lib_clscons3.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/avisoprogreso.h"
#include "util/errores.h"

namespace {

// The comparison ignores case but not blanks: "si" counts as yes, while " SI" and an empty setting
// count as no.
bool esSiCarga(const QString &v)
{
    return v.compare(u"SI", Qt::CaseInsensitive) == 0;
}

bool ajusteSi(const char *clave)
{
    return esSiCarga(ModGlobal::Cfg(QString::fromLatin1(clave)));
}

// The match is exact, case included, so tipo must arrive as the bare upper-case code; one blank
// around it makes the answer false.
bool unoDeCarga(const QString &tipo, std::initializer_list<const char *> tipos)
{
    for (const char *t : tipos)
        if (tipo == QLatin1String(t))
            return true;
    return false;
}

// "<columna> <operador> ?" with the value bound.
Condicion comparacion(const char *columna, const char *operador, const QString &v)
{
    // Only the value is bound. Column and operator go into the SQL text as they are, so they must
    // be literals from the code: comparacion("CUENTA", "<>", x) gives "CUENTA <> ?" with x as its
    // parameter.
    return Condicion(QString::fromLatin1(columna) + u' ' + QLatin1String(operador) + QStringLiteral(" ?"),
                     {Valor(v)});
}

// Wraps finished SQL text without parameters. A value that comes from a field or a flag belongs in
// comparacion or in a Condicion with its own list of values.
Condicion clausula(const QString &texto)
{
    return Condicion(texto);
}

// The four-line questions of a consolidated pick: Yes takes it.
bool preguntaConsolidada(const QStringList &lineas)
{
    // The second button is the default, so pressing Enter means No and leads to the individual
    // pick.
    return Dialogos::MsgBox(lineas.join(QStringLiteral("\r\n")), vbYesNo + vbQuestion + vbDefaultButton2,
                            QStringLiteral("Atención")) == vbYes;
}

} // namespace

// One run of the command.
struct TbrCargaCpte::Corrida {
    // A snapshot taken before the button's work. finaliza reads the flags again instead of using
    // this copy, because the load can change them.
    BanderasCargaCpte b;
    QString cuenta;
    // First the picker's key, such as "RM/PENDIENTES"; once a document is picked, its bare type
    // code, "RM". Code that tests it has to know which of the two stages it runs in.
    QString clave;
    QList<Condicion> condiciones;
    QString documento;
    QString complemento;
    // Tells TbrCargaCpte_ButtonClick to stop after the current step, which also skips finaliza. A
    // branch that sets it and wants saving allowed must turn the save item on itself.
    bool terminada = false;
    // The supplier-debit batch of button 5 sets it too. In both cases documento is already filled
    // and picker is skipped, so clave never passes through NormalizaClave and must already be the
    // code that the load expects.
    bool continuacion = false; // button 4 with an order note's continuation pending

    // The account condition (buttons 1 to 4): the account, when it is neither empty nor the
    // customers' heading account.
    bool aplicaCuenta() const
    {
        // Both sides are trimmed, as cuenta was trimmed when it was read. On the heading account
        // no account condition is added, so the picker is not narrowed to one customer.
        return !cuenta.isEmpty() && cuenta.compare(b.gTituloClientes.trimmed(), Qt::CaseInsensitive) != 0;
    }
    void condicionCuenta()
    {
        if (aplicaCuenta())
            condiciones << comparacion("CUENTA", "=", cuenta);
    }
};

// Both arguments are kept as references and must outlive the command. cmn has to be the form's own
// instance, since the pending continuation (NPP_IDCpte) is read from it and cleared in it.
TbrCargaCpte::TbrCargaCpte(AnfitrionCargaCpte &anfitrion, ClsCmnCptes &cmn)
    : m_anfitrion(anfitrion), m_cmn(cmn)
{
}

Condicion TbrCargaCpte::UnirCondiciones(const QList<Condicion> &condiciones)
{
    return Condicion::Y(condiciones);
}

QString TbrCargaCpte::NormalizaClave(const QString &clave)
{
    // The suffix only tells the picker which filter to use; the load and the later comparisons
    // want the bare code. "np/pendientes" becomes "NP", while "NCPE" or a plain "NP" falls through
    // unchanged.
    for (const char *k : {"PR", "OT", "NP", "RM", "FP"})
        if (clave.compare(QLatin1String(k) + QStringLiteral("/PENDIENTES"), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(k);
    if (clave.compare(u"RM/TRANSPORTE", Qt::CaseInsensitive) == 0)
        return QStringLiteral("RM");
    return clave;
}

void TbrCargaCpte::TbrCargaCpte_ButtonClick(int Index)
{
    ModGlobal::Trampa t(QStringLiteral("TbarCargaCpte"),
                        [](const ErrorVB &e, const std::optional<QString> &rutina) {
                            AvisosProgreso::actual().CartelCerrar();
                            return int(gDB_Dll().TratamientoErrores(e, std::nullopt, rutina));
                        });
    // Declared outside the steps because their lambdas capture it by reference, and each step
    // builds on what the earlier ones left in it.
    Corrida c;
    // Saving stays off while a document is being brought in. finaliza turns it on again after a
    // complete load; the paths that end earlier do not reach that call.
    t.paso([&] { m_anfitrion.GrabarEnabled(false); });
    t.paso([&] { m_anfitrion.LimpiaDesdeRemitoReparto(); });
    t.paso([&] {
        c.b = m_anfitrion.Banderas();
        c.cuenta = m_anfitrion.Campo(QStringLiteral("CUENTA")).trimmed();
    });
    t.paso([&] { m_anfitrion.LimpiaCuentaValidada(); });
    t.paso([&] { trabajo(c, Index); });
    // Two different stops: terminada means the button's work finished or refused the run,
    // abandonada that the operator answered Abort to an error.
    if (c.terminada || t.abandonada())
        return;
    if (!c.continuacion)
        t.paso([&] { picker(c); });
    if (c.terminada || t.abandonada())
        return;
    // Starts as Terminada so that a delivery step that failed and was ignored does not count as a
    // complete load: fin keeps this value and the finishing steps are skipped.
    AnfitrionCargaCpte::FinCarga fin = AnfitrionCargaCpte::FinCarga::Terminada;
    t.paso([&] { fin = entregar(c, t); });
    if (t.abandonada() || fin != AnfitrionCargaCpte::FinCarga::Completa)
        return;
    if (c.clave.trimmed().compare(u"NCPE", Qt::CaseInsensitive) == 0)
        t.paso([&] { m_anfitrion.CargaNCPE(c.clave.trimmed(), c.documento); });
    if (t.abandonada())
        return;
    finaliza(c, t);
}

void TbrCargaCpte::finaliza(Corrida &c, ModGlobal::TrampaErrores &t)
{
    t.paso([&] { m_anfitrion.GrabarEnabled(true); });
    t.paso([&] {
        // Read afresh, since the load that has just ended may have set these two flags.
        const BanderasCargaCpte b = m_anfitrion.Banderas();
        // mSoloLineasOrigen locks insertion only for an order ("NP"), mBloqueaLineasOrigen for any
        // type. A delivery note with only the first flag set can still receive new lines.
        if ((c.clave.trimmed().compare(u"NP", Qt::CaseInsensitive) == 0 && b.mSoloLineasOrigen) ||
            b.mBloqueaLineasOrigen)
            m_anfitrion.DeshabilitaInsercion();
    });
    t.paso([&] { m_anfitrion.Quenda_TrasRecogida(); });
    t.paso([&] { m_anfitrion.MuestraTotal(); });
}

void TbrCargaCpte::trabajo(Corrida &c, int Index)
{
    // The type of the document being made on the form, not of the one to be picked; it changes the
    // filter of button 2 and the rules of button 3.
    const QString tipo = m_anfitrion.FNTC();
    switch (Index) {
    case 1:
        c.clave = QStringLiteral("PR/PENDIENTES");
        c.condicionCuenta();
        // The question is asked only when the option is on. Yes runs the consolidated pick, which
        // ends the command; No returns with the filter ready for picker.
        if (c.b.mFacPRConsOpcional &&
            preguntaConsolidada({QStringLiteral("¿Desea realizar una consulta de presupuestos consolidados?"),
                                 QStringLiteral("¿Confirma?"),
                                 QStringLiteral("SI = Consulta de Presupuestos Consolidados"),
                                 QStringLiteral("NO = Consulta de Presupuestos Individual")}))
            consultaSelectiva(c, QStringLiteral("PR"));
        return;
    case 2:
        // The first match wins: with both settings at "SI", only approved, finished work orders
        // are offered. Without either setting, a "PR" takes unfinished orders and other types take
        // finished ones.
        if (ajusteSi("RequiereAprobacionLiquidacion"))
            c.condiciones << clausula(
                QStringLiteral(" (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND (APROBADO = 1)"));
        else if (ajusteSi("OTFacturaTareasParciales"))
            c.condiciones << clausula(QStringLiteral("  (IDCOMPLEMENTO = 0)"));
        else if (tipo == u"PR")
            c.condiciones << clausula(QStringLiteral(" (FINALIZADA = 0) AND (IDCOMPLEMENTO = 0)"));
        else
            c.condiciones << clausula(QStringLiteral(" (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0)"));
        c.condicionCuenta();
        if (ajusteSi("OcultarOTImporte0EnConsulta"))
            c.condiciones << clausula(QStringLiteral(" Importe > 0"));
        c.clave = QStringLiteral("OT/PENDIENTES");
        // The default flag goes straight to the consolidated pick without asking; the optional
        // flag asks first; with neither, the individual picker follows.
        if (c.b.mFacRMConsDefault ||
            (c.b.mFacRMConsOpcional &&
             preguntaConsolidada(
                 {QStringLiteral("¿Desea realizar una consulta de Ordenes de trabajo consolidados?"),
                  QStringLiteral(
                      "Esta opción le permitirá aplicar varias Ordenes de trabajo sobre un mismo "
                      "comprobante (ej. RM/FC) realizando un consolidado de los artículos contenidos "
                      "en cada Orden de trabajo"),
                  QStringLiteral("¿Confirma?"),
                  QStringLiteral("SI = Consulta de Ordenes de trabajo Consolidados"),
                  QStringLiteral("NO = Consulta de Ordenes de trabajo Individual")})))
            consultaSelectiva(c, QStringLiteral("OT"));
        return;
    case 3:
        // An order cannot be based on a delivery note. The save item is turned on here because
        // terminada keeps the run from reaching finaliza.
        if (tipo == u"NP") {
            Dialogos::MsgBox(QStringLiteral("NO PUEDE GENERAR UN PEDIDO BASADO EN UN REMITO!!!"), vbOKOnly);
            m_anfitrion.GrabarEnabled(true);
            c.terminada = true;
            return;
        }
        c.clave = QStringLiteral("RM/PENDIENTES");
        c.condicionCuenta();
        // These types leave out the distribution centre's account. The test for empty keeps an
        // unset account from adding a condition.
        if (unoDeCarga(tipo, {"FC", "FP", "TK", "TKFC", "NC", "ND"}) && !c.b.mCuentaCtroDist.isEmpty())
            c.condiciones << comparacion("CUENTA", "<>", c.b.mCuentaCtroDist);
        // The loan mark is a text column ("1" or "0"): it is compared with texts.
        c.condiciones << clausula(c.b.mDevolucionEnComodato
                                      ? QStringLiteral("(ENCOMODATO = '1' ) and FINALIZADA = 0")
                                      : QStringLiteral("(ENCOMODATO = '0' OR ENCOMODATO IS NULL)"));
        if (c.b.mRemitosContado)
            c.condiciones << clausula(QStringLiteral("(fecha=fechaestfin)"));
        if (c.b.mFacRMConsDefault ||
            (c.b.mFacRMConsOpcional &&
             preguntaConsolidada(
                 {QStringLiteral("¿Desea realizar una consulta de remitos consolidados?"),
                  QStringLiteral("Esta opción le permitirá aplicar varios remitos sobre un mismo "
                                 "comprobante (ej. FC) realizando un consolidado de los artículos "
                                 "contenidos en cada remito"),
                  QStringLiteral("¿Confirma?"), QStringLiteral("SI = Consulta de Remitos Consolidados"),
                  QStringLiteral("NO = Consulta de Remitos Individual")}))) {
            // The order matters: prices are checked only after a consolidated pick that succeeded.
            // If the pick fails, consultaSelectiva has already turned the save item on.
            if (consultaSelectiva(c, QStringLiteral("RM")) && !m_anfitrion.VerificaDiferenciasPrecios())
                noDisponible();
        }
        return;
    case 4:
        c.clave = QStringLiteral("NP");
        // An order whose lines did not all fit is taken up again without asking, with complement
        // 0. This command drops the pending identifier only in picker, after another document is
        // chosen.
        if (!m_cmn.NPP_IDCpte.isEmpty()) {
            c.continuacion = true;
            c.documento = m_cmn.NPP_IDCpte;
            c.complemento = QStringLiteral("0");
            return;
        }
        if (c.b.mSoloPedidosPreparados)
            c.clave = QStringLiteral("NP/PENDIENTES");
        // The business-unit condition depends on a usable account; the transfer condition further
        // down applies with or without one.
        if (c.aplicaCuenta()) {
            c.condicionCuenta();
            if (c.b.mSoloNotasPedidoCD && !c.b.gUnegocioDestino.trimmed().isEmpty())
                c.condiciones << Condicion(QStringLiteral("UNEGOCIO = ? AND FECHAFINALIZACION IS NULL"),
                                           {Valor(c.b.gUnegocioDestino)});
        }
        if (c.b.mRemitoTransferencia)
            c.condiciones << Condicion(QStringLiteral("UNEGOCIO_DESTINO = ? AND FECHAFINALIZACION IS NULL"),
                                       {Valor(c.b.gUnidadNegocio)});
        if (c.b.mSoloNotasPedidoCD || c.b.mRemitoTransferencia) {
            const std::optional<QString> whr = m_anfitrion.FiltroOCPend(true);
            // No value and an empty text differ: the first means the dialog does not exist and
            // ends the command, the second that nothing was typed and adds no condition.
            if (!whr) {
                noDisponible();
                c.terminada = true;
                return;
            }
            // Its conditions, each after an "and", join the filter as every other condition does.
            QString resto = whr->trimmed();
            // The conditions are joined with AND later, so a leading "and " would double the
            // operator. " and A = 1 and B = 2" becomes "A = 1 and B = 2"; the inner one stays.
            if (resto.startsWith(QStringLiteral("and "), Qt::CaseInsensitive))
                resto = resto.mid(4).trimmed();
            if (!resto.isEmpty())
                c.condiciones << clausula(resto);
        } else {
            c.condiciones << comparacion("CUENTA", "<>", c.b.mCuentaCtroDist)
                          << clausula(QStringLiteral("(FINALIZADA = 0 AND ANULADA = 0 AND BLOQUEADA = 0)"));
        }
        return;
    case 5: {
        // On the customer side this button hands the account to CargaBonos and ends; what follows
        // is for supplier documents only.
        if (!c.b.mCpteProveedor) {
            m_anfitrion.CargaBonos(c.cuenta);
            m_anfitrion.GrabarEnabled(true);
            c.terminada = true;
            return;
        }
        // The batch already knows its document, so the picker is skipped. The complement stays
        // empty, and entregar recognises this case by the batch flags, whatever the type code is.
        if (c.b.gCargaPorLote) {
            c.clave = c.b.mDebitoTC;
            c.documento = c.b.mDebitoCpte;
            c.continuacion = true;
            return;
        }
        c.clave = QStringLiteral("NCPE");
        c.condiciones << clausula(QStringLiteral(" (CONCILIADO = 0 OR CONCILIADO IS NULL)"));
        const QString campo = m_anfitrion.Campo(QStringLiteral("CUENTA"));
        // Length alone decides: with a heading of 4 characters, a field of 9 filters by that
        // account, while one of 4 or fewer, blank included, filters by SECUENCIA = 1.
        if (campo.size() > c.b.gTituloProveedores.size())
            c.condiciones << comparacion("CUENTA", "=", campo.trimmed());
        else
            c.condiciones << clausula(QStringLiteral("SECUENCIA = 1"));
        return;
    }
    case 6:
        if (!m_anfitrion.CargarMutuales())
            noDisponible();
        m_anfitrion.GrabarEnabled(true);
        c.terminada = true;
        return;
    case 7:
        c.clave = QStringLiteral("FP/PENDIENTES");
        // Only an empty account is skipped here; unlike condicionCuenta, the customers' heading
        // account is not treated apart.
        if (!c.cuenta.isEmpty())
            c.condiciones << comparacion("CUENTA", "=", c.cuenta);
        return;
    case 8:
        c.clave = QStringLiteral("RM/TRANSPORTE");
        if (!c.cuenta.isEmpty())
            c.condiciones << comparacion("CUENTAPROVEEDOR", "=", c.cuenta);
        return;
    default:
        c.terminada = true;
        return;
    }
}

bool TbrCargaCpte::consultaSelectiva(Corrida &c, const QString &tc)
{
    // Set before the call, so that the individual picker does not open afterwards even when the
    // consolidated pick raises an error and the operator chooses Ignore.
    c.terminada = true;
    if (m_anfitrion.ConsultaSelectiva(UnirCondiciones(c.condiciones), tc)) {
        m_anfitrion.MuestraTotal();
        return true;
    }
    noDisponible();
    return false;
}

void TbrCargaCpte::picker(Corrida &c)
{
    // Must be tested before the key is normalised, because "RM/PENDIENTES" and "RM/TRANSPORTE"
    // both become "RM". Continuations do not come through here and are not tested.
    if (c.b.mRemitoTransporte && c.clave.compare(u"RM/TRANSPORTE", Qt::CaseInsensitive) != 0) {
        Dialogos::MsgBox(
            QStringLiteral("No puede seleccionar este comprobante para los remitos de transporte"),
            vbInformation, QStringLiteral("Aviso"));
        c.terminada = true;
        return;
    }
    QString respuesta, complemento, proveedor;
    m_cmn.ConsultaComprobante(c.clave, respuesta, UnirCondiciones(c.condiciones), complemento, proveedor);
    // Nothing chosen: the run ends before anything is cleared, so a pending continuation and the
    // stored certificate survive a cancelled pick.
    if (respuesta.trimmed().isEmpty()) {
        c.terminada = true;
        return;
    }
    c.documento = respuesta;
    // Only now, since ConsultaComprobante needs the full key to choose its filter.
    c.clave = NormalizaClave(c.clave);
    // Takes the leading number as whole-number text, so an empty complement becomes "0".
    c.complemento = QString::number(qint64(Valor::Val(complemento)));
    // Both values are emptied at each pick, so a document without a certificate does not inherit
    // that of the one before.
    m_anfitrion.FijaIdComplementoTransporte(QString());
    m_anfitrion.FijaCertificadoAvance(QString());
    if (c.clave == u"RM" && c.b.mUsaCertificadoAvance)
        certificadoAvance(c);
    // The document picked is the one loaded: an order note's continuation left pending goes.
    m_cmn.NPP_Cliente.clear();
    m_cmn.NPP_IDCpte.clear();
}

void TbrCargaCpte::certificadoAvance(Corrida &c)
{
    // A shared search object: its result field and parameters are set before the search, and the
    // answer is read from ValorDevuelto right after it.
    Lib_ClsCons3 &consulta = gLib_ClsCons3();
    consulta.CampoDevuelto = QStringLiteral("IDCOMPLEMENTO");
    const QString sql = QStringLiteral(
        "SELECT TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA FROM V_MV_STOCK WHERE CUENTAPROVEEDOR = ? "
        "AND (CONTROLADOPOR = '' OR CONTROLADOPOR IS NULL) AND tc = ? AND idcomprobante = ? "
        "GROUP BY TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA");
    // The order must follow the three markers in the statement: supplier account, type code,
    // document.
    consulta.Parametros = {Condicion::Ligado(Valor(c.cuenta)), Condicion::Ligado(Valor(c.clave)),
                           Condicion::Ligado(Valor(c.documento))};
    RefColeccion ninguno;
    QString campoBusqueda, where;
    consulta.ConsultaSearch(sql, ninguno, QString(), campoBusqueda, where);
    const QString elegido = consulta.ValorDevuelto.textoNoNulo().trimmed();
    if (!elegido.isEmpty()) {
        // The complement fills exactly four places: "7" becomes three blanks and "7", and a longer
        // one is cut to its first four characters.
        m_anfitrion.FijaCertificadoAvance(c.clave + c.documento + elegido.rightJustified(4, u' ', true));
        return;
    }
    // Only a notice: the load goes on with the certificate left empty, as picker set it.
    Dialogos::MsgBox(
        QStringLiteral("NO HAY CERTIFICADOS DE AVANCE REGISTRADOS, SE EMITE EL COMPROBANTE POR EL TOTAL"),
        vbOKOnly + vbQuestion, QStringLiteral("ATENCION"));
}

AnfitrionCargaCpte::FinCarga TbrCargaCpte::entregar(Corrida &c, ModGlobal::TrampaErrores &t)
{
    DocumentoACargar d;
    d.TC = c.clave;
    d.IdComprobante = c.documento;
    d.IdComplemento = c.complemento;
    // The tests run in order and the first match wins, so a pending credit note takes its own load
    // even in transport mode. The batch needs a test of its own because its type code comes from
    // mDebitoTC.
    if (c.b.gCargaPorLote && c.b.mCpteProveedor && c.continuacion)
        d.carga = DocumentoACargar::NotaCreditoPendiente;
    else if (c.clave.compare(u"NCPE", Qt::CaseInsensitive) == 0)
        d.carga = DocumentoACargar::NotaCreditoPendiente;
    else if (c.b.mRemitoTransporte)
        d.carga = DocumentoACargar::Transporte;
    const AnfitrionCargaCpte::FinCarga fin = m_anfitrion.CargaComprobante(d, t);
    // Only an unavailable load needs the save item turned on here; one that ended as Terminada has
    // set it itself.
    if (fin == AnfitrionCargaCpte::FinCarga::NoDisponible)
        noDisponible();
    return fin;
}

void TbrCargaCpte::noDisponible()
{
    m_anfitrion.GrabarEnabled(true);
}

void TbrCargaCpte::RechazaCarga(const QString &Mensaje)
{
    // The message comes first, and the save item is turned on once the operator has closed it. No
    // run state is touched, so returning is up to the caller.
    Dialogos::MsgBox(Mensaje, vbOKOnly + vbCritical, QStringLiteral("Aviso al Operador!!!"));
    m_anfitrion.GrabarEnabled(true);
}
