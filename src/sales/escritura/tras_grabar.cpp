// The steps after a sales document's save: replay on the point-of-sale server, copy to the central
// server, printing of the document and its receipt, hand-over to the e-mail form.
#include "sales/escritura/tras_grabar.h"

#include "db/db_dll.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/configuracion.h"
#include "util/errores.h"

namespace Ventas {

// When true, VerificaMail fills the subject and body of the mail from the automatic-invoicing
// settings.
KD_GLOBAL(bool, gModoAutoCptes, false);

namespace {

// Each routine below is held in a global that its `fijar...` function fills. The hook registered
// under its name answers whether it has been set, and the same name is used to report it when a
// call finds it empty.
KD_GLOBAL(RutinaGeneraAuxiliar, g_generaAuxiliar);
constexpr const char *GanchoGeneraAuxiliar = "Ventas::GeneraAuxiliarComprobante";
KD_GANCHO(GanchoGeneraAuxiliar, [] { return bool(g_generaAuxiliar); });
KD_GLOBAL(RutinaImprimirComprobante, g_imprimirComprobante);
constexpr const char *GanchoImprimirComprobante = "Ventas::ImprimirComprobante";
KD_GANCHO(GanchoImprimirComprobante, [] { return bool(g_imprimirComprobante); });
KD_GLOBAL(RutinaGeneraAuxiliarRecibo, g_generaAuxiliarRecibo);
constexpr const char *GanchoGeneraAuxiliarRecibo = "Ventas::GeneraAuxiliarRecibo_PagoCobranza";
KD_GANCHO(GanchoGeneraAuxiliarRecibo, [] { return bool(g_generaAuxiliarRecibo); });
// This routine has no hook here: rutinaEnviaCpteServidorRemoto hands it out as it is, possibly
// empty, so a caller has to test it first.
KD_GLOBAL(RutinaEnviaCpteServidorRemoto, g_enviaCpteServidorRemoto);
KD_GLOBAL(FrmEnviarDocumento, g_frmEnviarDocumento);
constexpr const char *GanchoVerificaeMail = "Ventas::FrmEnviarDelPrograma";
KD_GANCHO(GanchoVerificaeMail, [] { return bool(g_frmEnviarDocumento.VerificaeMail); });

const QString Complemento = QStringLiteral("0");
using AyudasVentas::ajuste;
using AyudasVentas::DestinoFiscal;

// Reads the auxiliary text of a setting, from the state's own reader when it has one and otherwise
// from the program's configuration.
QString ajusteAux(const EstadoTrasGrabar &t, const QString &clave)
{
    if (t.cfgAux)
        return t.cfgAux(clave);
    QString aux;
    // The wanted text comes back through the second argument; the returned main value is dropped.
    ModGlobal::Cfg(clave, &aux);
    return aux;
}

// Sends a text on the server object; the failure, if any.
std::optional<ADODB::Error> enviar(DB_Dll &db, const QString &texto)
{
    // EjecutaConsultaSQL takes its text by modifiable reference, so it gets a copy of the constant
    // one.
    QString sql = texto;
    long afectados = 0;
    return db.EjecutaConsultaSQL(sql, afectados);
}

// The native code and description of a failure, as the operator and the log are told it.
QString detalleDe(const ADODB::Error &e)
{
    return QString::number(e.NativeError) + QStringLiteral(" : ") + e.Description;
}

} // namespace

// Has to run before the other steps, which read the type and these flags from the state and not
// from the document. The two Tbar fields are numbers, and later steps act on them only when they
// equal 1.
void TomaDelDocumento(EstadoTrasGrabar &t, const DocumentoVenta &d)
{
    t.FNTC = d.encabezado.tipoBase;
    t.mModoFacturaElectronica = d.banderas.modoFacturaElectronica;
    t.mSoloNotasPedidoCD = d.banderas.soloNotasPedidoCD;
    t.TbarImp1 = d.banderas.imprimir ? 1 : 0;
    t.TbarImp5 = d.banderas.mensaje ? 1 : 0;
    t.mImprimirRecibo = d.totales.imprimirRecibo;
    t.mEnControladorFiscal = d.banderas.enControladorFiscal;
}

// Replays the statements of the saved document on the point-of-sale server as one transaction of
// its own. The main save is not touched by a failure here: the replay is rolled back, and the
// operator and the log are told that the two databases differ.
void GrabaEnServerRemoto(EstadoTrasGrabar &t, const ADODB::Guion &Guion, OperadorGrabacion &operador)
{
    // Without a server, or with its link marked closed, the replay is skipped without a message.
    DB_Dll *db = t.servidorTPV;
    if (!db || !db->gOpenFlag)
        return;
    sinError([&] {
        t.LblMsj = QStringLiteral("ACTUALIZANDO SERVIDOR... ESPERE..");
        t.Servicios().DoEvents();
    });
    // The statements after the transaction's start, each with its values bound, up to the first
    // that fails.
    std::optional<ADODB::Error> falla;
    // A failed BEGIN is caught by the first test in the loop, so no statement is sent outside a
    // transaction.
    sinError([&] {
        falla = enviar(*db, QStringLiteral("BEGIN TRANSACTION"));
        for (const ADODB::Sentencia &s : Guion) {
            if (falla)
                break;
            // The save's list carries empty elements between its statements; they hold nothing to
            // run.
            if (s.texto.trimmed().isEmpty())
                continue;
            long afectados = 0;
            falla = db->EjecutaSentencia(s, afectados, true);
        }
    });
    bool fallo = false;
    QString detalle;
    sinError([&] {
        if (!falla)
            return;
        fallo = true;
        // The text is built before the connection's errors are cleared further down.
        detalle = detalleDe(*falla);
        // Native code 0 is the server's word for a link gone; the data layer also says so itself.
        if (falla->NativeError == 0 || db->gCnn().enlacePerdido()) {
            // With the flag down, later calls return at the first check instead of trying a dead
            // link, until something sets it again.
            db->gOpenFlag = false;
            t.LblMsj = QStringLiteral("Servidor: NO CONECTADO");
        }
        db->gCnn().Errors().Clear();
    });
    // Reached with every statement accepted. A clean commit ends the method here; a refused one
    // takes the same way out as a failed statement, through the rollback and the notice.
    if (!fallo) {
        // A commit the server refuses undoes the replay all the same.
        sinError([&] { falla = enviar(*db, QStringLiteral("COMMIT TRANSACTION")); });
        if (!falla)
            return;
        fallo = true;
        detalle = detalleDe(*falla);
        sinError([&] { db->gCnn().Errors().Clear(); });
    }
    // The result of the rollback is not looked at, and the errors it may leave are cleared so that
    // they do not mix with the failure already held in `detalle`.
    sinError([&] {
        enviar(*db, QStringLiteral("ROLLBACK TRANSACTION"));
        db->gCnn().Errors().Clear();
    });
    // The two databases now differ: the operator and the log are told.
    sinError([&] {
        const QString mensaje =
            QStringLiteral(
                "El comprobante se grabó, pero no se pudo actualizar el servidor de punto de venta.") +
            QStringLiteral("\r\n") + detalle;
        // The log line is written before the message box, so it is already stored while the
        // operator reads the notice.
        ModGlobal::AgregaLineaLog(ModGlobal::ArchivoLogErrores(),
                                  ModGlobal::LineaLogErrores(Reloj::ahora(),
                                                             QStringLiteral("- GrabaEnServerRemoto"), mensaje,
                                                             QString()));
        operador.Mensaje(mensaje, vbExclamation + vbOKOnly, QStringLiteral("Aviso al Operador!"));
    });
}

// Acts only for order notes ("NP", any case) with mSoloNotasPedidoCD set. There are three
// outcomes: sent, failed with a database error, and not sent without such an error, which shows
// nothing.
void verificarEnvioRemoto(EstadoTrasGrabar &t, const QString &TC, const QString &IdComprobante,
                          OperadorGrabacion &operador)
{
    if (t.FNTC.compare(QStringLiteral("NP"), Qt::CaseInsensitive) != 0 || !t.mSoloNotasPedidoCD)
        return;
    bool errorEnBase = false;
    const bool enviado = t.Servicios().EnviaCpteServidorRemoto(TC, IdComprobante, errorEnBase);
    if (enviado)
        operador.Mensaje(QStringLiteral("Pedido enviado a servidor central."), vbInformation,
                         QStringLiteral("Aviso"));
    else if (errorEnBase)
        operador.Mensaje(QStringLiteral("No se pudo enviar el pedido al servidor central."), vbInformation,
                         QStringLiteral("Aviso"));
}

// Expects lista1 to hold at least one element, since its first is cleared by index; ImprimirCpte
// passes lists that do. The two lists are shared with the printing of the document that may have
// come before.
void ImprimirReciboContado(EstadoTrasGrabar &t, const QString &AstSuc, const QString &AstNro,
                           const QString &AstLetra, QStringList &lista1, QStringList &lista2)
{
    ServiciosTrasGrabar &s = t.Servicios();
    if (t.mImprimirRecibo) {
        int copias = 1;
        int items = -1;
        // These defaults hold if the settings cannot be read. A copies setting below 1 becomes 1
        // and an items setting below 1 becomes -1: "3" and "0" give 3 copies and -1 items.
        sinError([&] {
            copias = int(ToziJix2::TextoAEntero(ajuste(t, QStringLiteral("CobranzasCopiasPorPagina"))));
            if (copias < 1)
                copias = 1;
            items = int(ToziJix2::TextoAEntero(ajuste(t, QStringLiteral("CobranzasItems"))));
            if (items < 1)
                items = -1;
        });
        sinError([&] {
            // The document's printing received this same list, so a text it left in the first
            // element would otherwise reach the receipt.
            lista1[0].clear();
            t.lblDetalle = QStringLiteral("Impresion de Recibo");
        });
        const QString recibo = QStringLiteral("CBCT");
        bool falloRecibo = false;
        sinError([&] {
            // Fills lista2 and reports through falloRecibo whether the rows are incomplete; the
            // print step below depends on that flag.
            s.GeneraAuxiliarRecibo_PagoCobranza(recibo, AstSuc, AstNro, AstLetra, QString(), lista2, copias,
                                                items, falloRecibo);
        });
        sinError([&] {
            // Rows left incomplete print no receipt: the operator was told what failed.
            if (!falloRecibo)
                s.ImprimirComprobante(recibo, AstSuc + AstNro + AstLetra, Complemento, lista1, lista2);
        });
        sinError([&] { t.lblDetalle = QStringLiteral("Finalizando Impresion de Recibo"); });
    }
    // Done with or without a receipt, so the progress text does not stay on the screen.
    t.lblDetalle.clear();
}

// Prints the document first and the receipt second. In electronic-invoice mode the document is not
// printed here, but the receipt step still runs and decides by its own flag.
void ImprimirCpte(EstadoTrasGrabar &t, const QString &SucNroLetra, const QString &AstSuc,
                  const QString &AstNro, const QString &AstLetra)
{
    QStringList lista1{QString()};
    QStringList lista2{QString()};
    ServiciosTrasGrabar &s = t.Servicios();
    if (!t.mModoFacturaElectronica) {
        bool documento = false;
        sinError([&] {
            // The document is printed here only when the print flag is 1 and the first 28
            // characters of the destination, ignoring case, are not the fiscal one. If the test
            // itself fails, `documento` stays false and nothing is printed.
            documento = t.LblDestinoDefault.left(28).compare(DestinoFiscal, Qt::CaseInsensitive) != 0 &&
                        t.TbarImp1 == 1;
        });
        if (documento) {
            int lineas = 0;
            sinError([&] {
                lineas = int(ToziJix2::TextoAEntero(ajuste(t, QStringLiteral("LineasSeparacionCapitulos"))));
                // A setting of 0 lines is replaced by 3, so chapters cannot be run together
                // through this setting.
                if (lineas == 0)
                    lineas = 3;
            });
            sinError([&] { t.lblDetalle = QStringLiteral("Impresion de Comprobante"); });
            sinError([&] {
                // The identifier is cut by fixed positions, 4 + 8 + 1: "000100000042B" gives
                // "0001", "00000042" and "B". It must arrive padded with zeros.
                s.GeneraAuxiliarComprobante(t.FNTC, SucNroLetra.mid(0, 4), SucNroLetra.mid(4, 8),
                                            SucNroLetra.mid(12, 1), Complemento, lineas);
            });
            sinError([&] { s.ImprimirComprobante(t.FNTC, SucNroLetra, Complemento, lista1, lista2); });
            sinError([&] { t.lblDetalle = QStringLiteral("Finalizando Impresion de Comprobante"); });
        }
    }
    ImprimirReciboContado(t, AstSuc, AstNro, AstLetra, lista1, lista2);
    t.lblDetalle.clear();
}

QString DireccionFijaMail(const QString &solicitante)
{
    if (!solicitante.trimmed().isEmpty() && (!solicitante.contains(u'@') || solicitante.size() < 6))
        return QString();
    return solicitante;
}

// Replaces each <PERIODO> mark, in either case, with month and year, the month without a leading
// zero: a date in May 2024 gives "5-2024". With an unreadable date the text keeps its marks.
QString ReemplazaPeriodo(const QString &texto, const QString &fecha)
{
    const std::optional<QDateTime> d = Regional::leerFecha(fecha.trimmed());
    if (!d)
        return texto;
    const QString periodo = QString::number(d->date().month()) + u'-' + QString::number(d->date().year());
    QString r = texto;
    return r.replace(QStringLiteral("<PERIODO>"), periodo, Qt::CaseInsensitive);
}

namespace {

class SinServiciosTrasGrabar final : public ServiciosTrasGrabar {
public:
    void GeneraAuxiliarComprobante(const QString &, const QString &, const QString &, const QString &,
                                   const QString &, int) override
    {
    }
    void ImprimirComprobante(const QString &, const QString &, const QString &, QStringList &,
                             QStringList &) override
    {
    }
    void GeneraAuxiliarRecibo_PagoCobranza(const QString &, const QString &, const QString &, const QString &,
                                           const QString &, QStringList &, int, int, bool &) override
    {
    }
    bool EnviaCpteServidorRemoto(const QString &, const QString &, bool &) override { return false; }
    FrmEnviarDocumento *FrmEnviar() override { return nullptr; }
    void DoEvents() override {}
    void LiberaAplicacionesNotaCredito(const QString &, const QString &, Moneda, const QString &,
                                       const QString &) override
    {
    }
    void ImprimeCuponesDescuento(const QString &, const QString &, bool, OperadorGrabacion &) override {}
    void ActualizaPreciosInsumos(const QString &, const QString &, bool, OperadorGrabacion &) override {}
    void PunteroOcupado(bool) override {}
};

} // namespace

ServiciosTrasGrabar &sinServiciosTrasGrabar()
{
    // Built on the first call and shared by all callers; it holds no data, so sharing it has no
    // effect between documents.
    static SinServiciosTrasGrabar ninguno;
    return ninguno;
}

// Gives the one form object of the program by reference, so whoever sets its VerificaeMail routine
// or its texts changes what later mails find there.
FrmEnviarDocumento &FrmEnviarDelPrograma()
{
    return g_frmEnviarDocumento;
}

// Prepares the form and then calls its VerificaeMail. The texts and options must be set before
// that call. With the mail flag off the routine is still called, but with `forzar` false and the
// form's fields left as they were.
void VerificaMail(EstadoTrasGrabar &t, const DocumentoMail &d)
{
    QString id = (d.Sucursal + d.Numero + d.Letra).trimmed();
    const QString fija = DireccionFijaMail(d.Solicitante);
    FrmEnviarDocumento *frm = t.Servicios().FrmEnviar();
    bool forzar = false;
    if (t.TbarImp5 == 1) {
        if (gModoAutoCptes && frm) {
            const QString &fecha = d.Fecha;
            // The subject comes from the main value of its setting and the body from the auxiliary
            // text of another; both get the period of the document's date.
            frm->txtAsunto =
                ReemplazaPeriodo(ajuste(t, QStringLiteral("TP_V_factAutomatica_txtAsunto")), fecha);
            frm->txtMensaje =
                ReemplazaPeriodo(ajusteAux(t, QStringLiteral("TP_V_factAutomatica_txtmensaje")), fecha);
        }
        if (frm) {
            // The two options are opposites: an automatic mail is not shown first, and one that is
            // not automatic is.
            const bool automatico = gEnvioMailAutomatico == 1;
            frm->ChkAutomatico = automatico ? 1 : 0;
            frm->MostrarAntes = !automatico;
        }
        forzar = true;
    }
    // Only the program's own form is reported for lacking its routine. A null form, or another
    // form without one, is passed over silently.
    if (frm == &g_frmEnviarDocumento && !frm->VerificaeMail)
        EstadoGlobal::faltaGancho(GanchoVerificaeMail);
    if (frm && frm->VerificaeMail)
        frm->VerificaeMail(d.Cuenta, t.FNTC, id, false, forzar, fija);
}

void fijarEnviaCpteServidorRemoto(RutinaEnviaCpteServidorRemoto rutina)
{
    g_enviaCpteServidorRemoto = std::move(rutina);
}

const RutinaEnviaCpteServidorRemoto &rutinaEnviaCpteServidorRemoto()
{
    return g_enviaCpteServidorRemoto;
}

void fijarGeneraAuxiliarComprobante(RutinaGeneraAuxiliar rutina)
{
    g_generaAuxiliar = std::move(rutina);
}

// Calls the routine set at start, or reports the missing hook by name when none was set, so the
// lack does not pass unnoticed.
void GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                               const QString &Letra, const QString &Complemento, int LineasSeparacion)
{
    if (g_generaAuxiliar)
        g_generaAuxiliar(TC, Sucursal, Numero, Letra, Complemento, LineasSeparacion);
    else
        EstadoGlobal::faltaGancho(GanchoGeneraAuxiliar);
}

void fijarImprimirComprobante(RutinaImprimirComprobante rutina)
{
    g_imprimirComprobante = std::move(rutina);
}

void ImprimirComprobante(const QString &TC, const QString &SucNroLetra, const QString &Complemento,
                         QStringList &Lista1, QStringList &Lista2)
{
    if (g_imprimirComprobante)
        g_imprimirComprobante(TC, SucNroLetra, Complemento, Lista1, Lista2);
    else
        EstadoGlobal::faltaGancho(GanchoImprimirComprobante);
}

void fijarGeneraAuxiliarRecibo(RutinaGeneraAuxiliarRecibo rutina)
{
    g_generaAuxiliarRecibo = std::move(rutina);
}

void GeneraAuxiliarRecibo_PagoCobranza(const QString &TC, const QString &Sucursal, const QString &Numero,
                                       const QString &Letra, const QString &CuentaFiltro,
                                       QStringList &Formulas, int Copias, int Items, bool &Fallo)
{
    if (g_generaAuxiliarRecibo) {
        g_generaAuxiliarRecibo(TC, Sucursal, Numero, Letra, CuentaFiltro, Formulas, Copias, Items, Fallo);
    } else {
        // Set before the hook is reported, so the caller sees the failure even if the report ends
        // in an error. ImprimirReciboContado then prints no receipt from rows that were never
        // made.
        Fallo = true;
        EstadoGlobal::faltaGancho(GanchoGeneraAuxiliarRecibo);
    }
}

} // namespace Ventas
