// The save of a sales document: the preparation pass (checks, entry stage preparing), then number,
// script, authorisation, counter and commit in one transaction, then the steps after the commit.
#include "sales/escritura/grabacion_cpte.h"

#include "sales/comun/ayudas_ventas.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/escritura/acumulador_saldos.h"
#include "sales/escritura/autorizacion_electronica.h"
#include "sales/escritura/chequeos_grabacion.h"
#include "sales/escritura/eliminacion_cpte.h"
#include "sales/escritura/origen_cpte.h"
#include "sales/escritura/pasos_tras_grabar.h"
#include "sales/escritura/sentencias_cabecera.h"

#include "db/db_dll.h"
#include "db/sentencia_texto.h"
#include "document/grabacion/grabacion_documento.h"
#include "document/numeracion/ast.h"
#include "document/totales/clstotales.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/arranque/anchos_grilla.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/carga_configuracion.h"
#include "util/acciones.h"
#include "util/errores.h"
#include "util/globales.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <functional>
#include <optional>

namespace Ventas {

namespace {

const QString Sistema = QStringLiteral("Vadoza");
const QString AvisoOperador = QStringLiteral("Aviso al operador");

// Set by the program at start from its configuration; none at the start (each test's start too).
KD_GLOBAL(std::optional<InstalacionGrabacion>, g_instalacion);
constexpr const char *GanchoInstalacion = "Ventas::instalacionGrabacion";
KD_GANCHO(GanchoInstalacion, [] { return g_instalacion.has_value(); });

const InstalacionGrabacion &instalacion()
{
    static const InstalacionGrabacion porDefecto;
    if (!g_instalacion) {
        EstadoGlobal::faltaGancho(GanchoInstalacion);
        return porDefecto;
    }
    return *g_instalacion;
}

using AyudasVentas::enModificacion;

using Documento::FallaGrabacion;
// The AUX_ERR row of a failure. It is a record: the operator is told whatever happens to it.
using Documento::registrarFalla;

// The save of one document: the steps in order over the working state g.w.
class Grabacion {
public:
    Grabacion(GrabacionVentas &grabacion, bool &numeroTomado)
        : g(grabacion), w(grabacion.w), s(grabacion.servicios), db(gDB_Dll()), tubo(db), tomado(numeroTomado)
    {
        // The two passes on the document kit's pipeline (document/grabacion/grabacion_documento.h).
        tubo.preparar = [this] { return prepara(); };
        tubo.armar = [this] {
            w.TransaccionAbierta = true;
            return sinCierreZ() && notaDentroDeFactura() && asignaNumero() && sigueAbierta() &&
                   !cpteYaAutorizado() && armaScript() && sigueAbierta() && sinFallaCallada() &&
                   conciliacionesAbiertas() && preparaLote();
        };
        if (g.observador)
            tubo.trasSentencia = [o = g.observador](const QString &sentencia) {
                o->TrasSentencia(sentencia);
            };
        tubo.antesDeConfirmar = [this] {
            return registraNumero() && sigueAbierta() && autoriza() && sigueAbierta() && sinFallaCallada() &&
                   antesDeConfirmar();
        };
        tubo.alFallar = [this](const FallaGrabacion &falla) { fallo(falla); };
        tubo.alTerminarTransaccion = [this] {
            w.TransaccionAbierta = false;
            transaccionTerminada();
        };
        tubo.trasConfirmar = [this] {
            avisaRegistroFallido();
            trasConfirmar();
        };
    }

    void ejecutar()
    {
        g.mHayError = false;
        g.mErrorValidacion = false;
        db.tomarFallaEnTransaccion(); // none kept from an earlier transaction
        g.SucNroLetra.clear();
        g.Lote.clear();
        g.Guion.clear();
        // The entry and receipt of an earlier save lived on that save's stack: this one names its
        // own, or none when it makes no entry.
        if (g.tras) {
            TomaDelDocumento(*g.tras, g.documento);
            g.tras->venta = nullptr;
            g.tras->recibo = ReciboTrasGrabar();
        }
        tubo.ejecutar();
    }

private:
    // ---- The preparation pass: no transaction, nothing written --------------------------------

    bool prepara()
    {
        // Steps 1 to 14: the credit limit, the form's checks, the date, the currency, the document's
        // data, the sale condition, the applied invoice of an electronic note, the origin and type
        // flags, the delivery-run question.
        if (!ChequeosGrabacion(g, w))
            return false;
        g.mRenumerar = false;
        modificacion = enModificacion(g.documento.banderas.lanzamiento);
        // The questions of the script's writers (the pending supplier note's reconciliation).
        if (!PreparaScriptGrabacion(g, w))
            return false;
        if (!preparaAsiento())
            return false;
        // The access ticket of an electronic document made sure of before the transaction: a login
        // then is stored and committed at once, and takes no time inside the locked section. A
        // workstation that can have no ticket (it lacks the installation key) stops here, told why.
        if (electronico()) {
            const QString sinTicket = agencia().AseguraTicketAcceso(g.documento);
            if (!sinTicket.isEmpty()) {
                g.Operador().Mensaje(QStringLiteral("El comprobante electrónico no se grabó: este puesto no "
                                                    "puede obtener el ticket de acceso de AFIP.\r\n") +
                                         sinTicket,
                                     vbCritical, AvisoOperador);
                g.mHayError = true;
                return false;
            }
        }
        if (g.observador)
            g.observador->EntrePasadas();
        return true;
    }

    // The entry stage runs for a type that makes a sales entry, and also for a type without one when
    // the document was paid on the spot: its receipt has an entry.
    bool conEtapaAsiento() const
    {
        return s.etapas && (w.GeneraAsientoVadoza || g.documento.totales.tienePagos);
    }

    // Steps 25 to 30 as they ask and stop: the entry stage on a draft script.
    bool preparaAsiento()
    {
        if (!conEtapaAsiento())
            return true;
        ADODB::Guion borrador{ADODB::Sentencia{}};
        if (const auto p = s.etapas->Asiento(borrador, true)) {
            // A stop that told the operator itself (the reconciliation lock) comes without words.
            if (!p->mensaje.isEmpty())
                g.Operador().Mensaje(p->mensaje, vbCritical, p->titulo);
            g.mHayError = true;
            return false;
        }
        return true;
    }

    // ---- The storing pass: one transaction ------------------------------------------------------

    // A failure of the storing pass, already rolled back: the script's, the commit's, or one a step
    // raised.
    void fallo(const FallaGrabacion &falla)
    {
        if (falla.etapa == Documento::EtapaFalla::Guion)
            return falloLote(falla);
        if (falla.etapa == Documento::EtapaFalla::Confirmacion)
            return falloConfirmacion(falla);
        const ErrorVB e = falla.excepcion ? ModGlobal::errorDeExcepcion(falla.excepcion)
                                          : ErrorVB(falla.nativo, falla.descripcion);
        if (esEnlacePerdido(e.NativeError) || esEnlacePerdido(falla.nativo))
            return enlacePerdido();
        try {
            if (falla.excepcion)
                std::rethrow_exception(falla.excepcion);
        } catch (const NumeroDeViajeRechazado &v) {
            // The books' message now that no lock is held.
            if (!v.numero.Mensaje.isEmpty() || v.numero.agotado)
                v.numero.avisar(QStringLiteral("VJ"));
            else if (!v.Description.trimmed().isEmpty())
                g.Operador().Mensaje(v.Description, vbCritical + vbOKOnly, QStringLiteral("ATENCION"));
            g.mHayError = true;
            return;
        } catch (...) {
            // Any other failure is handled by the trap below.
        }
        trampa(e, falla);
    }

    // The number under the books' lock; a modification keeps its key. The number comes from the
    // document (as the boxes showed it when it was built) and is set in it, where every writer reads
    // it; the form shows it in its header boxes once the save returns.
    bool asignaNumero()
    {
        NumeroVenta &numero = g.documento.numero;
        if (modificacion) {
            SucNroLetra = numero.sucursal + numero.numero + numero.letra;
            return true;
        }
        // A document issued on the workstation's fiscal printer takes the printer's next number
        // (the one its header proposed, asked again now): the printer numbers what it prints, and
        // the document is stored under that number. When the printer gives none, or one already
        // stored, the books do.
        if (g.tras && g.tras->mEnControladorFiscal && !electronico() && !ModGlobal::gModoPruebaFiscal) {
            QString letra = numero.letra, sucursal, siguiente;
            rtPrnFiscal().ProximoNumeroFiscal(w.TC, letra, sucursal, siguiente);
            const NumeroVenta impresora{sucursal.trimmed().rightJustified(4, u'0'),
                                        siguiente.trimmed().rightJustified(8, u'0'), letra};
            const QString clave = impresora.sucursal + impresora.numero + impresora.letra;
            // The number is recorded in its book as one the save took (registraNumero), so that
            // the books never hand it out again: the book that holds it must accept it.
            QString letraLibro = impresora.letra, mensaje;
            if (ToziJix2::TextoAEntero(siguiente.trimmed()) > 0 && !sucursal.trimmed().isEmpty() &&
                !claveGuardada(clave) &&
                ast::ValidaNumeroComprobante(w.TC, impresora.sucursal, impresora.numero, letraLibro, mensaje,
                                             w.FechaCpte, db) &&
                mensaje.trimmed().isEmpty()) {
                n = {};
                n.ok = true;
                n.Sucursal = impresora.sucursal;
                n.Numero = impresora.numero;
                n.Letra = impresora.letra;
                numero = impresora;
                tomado = true;
                SucNroLetra = clave;
                return true;
            }
        }
        n = ast::AsignaNumeroComprobante(w.TC, numero.sucursal, numero.numero, numero.letra,
                                         ModGlobal::gUnidadNegocio, w.FechaCpte, db);
        if (!n.ok)
            return parar([&] { n.avisar(w.TC); });
        numero = {n.Sucursal, n.Numero, n.Letra};
        tomado = true;
        SucNroLetra = n.Sucursal + n.Numero + n.Letra;
        return true;
    }

    // Whether a document of this type is stored under that key.
    bool claveGuardada(const QString &clave)
    {
        const auto rs = db.gCnn().Execute(
            QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(w.TC.trimmed()), Valor(clave)});
        return rs && !rs->Eof() && rs->Fields(0).Value().CLng() > 0;
    }

    // Steps 15 to 33: the writers collect the script, in its order, with the number taken. A new
    // document whose number turns out stored with its entry (another workstation saved it since
    // this one's header proposed it, or the book let the number stay) asks for the next number, as
    // a duplicate key does: the operator is told the number finally stored, not this stop.
    bool armaScript()
    {
        if (const auto p = ArmaScriptGrabacion(g, w, ListaDeSentencias)) {
            if (p->numeroUsado && !modificacion)
                return numeroOcupado();
            return parar(p->avisar);
        }
        return true;
    }

    // A credit note read again against its invoice, first in the transaction and under the lock of
    // the invoice's credits: a note another workstation stored since the preparation pass counts,
    // and one being saved now waits until this transaction ends. Refused before any number is taken
    // or the agency asked; told once everything is rolled back.
    bool notaDentroDeFactura()
    {
        const QString exceso = NotaDeCreditoExcedida(g, w, db.gCnn(), true);
        if (!sigueAbierta())
            return false;
        if (exceso.isEmpty())
            return true;
        return parar([&] { g.Operador().Mensaje(exceso, vbCritical + vbOKOnly, AvisoOperador); });
    }

    // The Z close of the cash box day read again, first in the transaction and under the day's lock
    // shared (the Z close takes it whole to record itself; other sales share it): a Z another
    // workstation committed since the preparation pass refuses, and one asked for now waits until
    // this transaction ends and counts this document. Refused before any number is taken; told once
    // everything is rolled back, with the preparation pass's words.
    bool sinCierreZ()
    {
        const QString cierre = CierreZDelDocumento(g, w, db.gCnn(), true);
        if (!sigueAbierta())
            return false;
        if (cierre.isEmpty())
            return true;
        return parar([&] { g.Operador().Mensaje(cierre, vbCritical + vbOKOnly, AvisoOperador); });
    }

    // The number taken belongs to a stored document: everything rolled back, and the caller numbers
    // again. A failure the data layer kept quiet came first and is told instead.
    bool numeroOcupado()
    {
        if (db.hayFallaEnTransaccion())
            return parar(nullptr);
        deshacer();
        g.mRenumerar = true;
        g.mHayError = true;
        return false;
    }

    // The whole script against the finalised reconciliations, read inside the transaction: one
    // finalised since the preparation pass refuses too; its message once everything is rolled back.
    bool conciliacionesAbiertas()
    {
        if (!s.etapas)
            return true;
        const auto p = s.etapas->ValidaCuentasConc(ListaDeSentencias);
        if (!p)
            return true;
        return parar([&] { g.Operador().Mensaje(p->mensaje, p->botones, p->titulo); });
    }

    bool electronico() const { return gEsCpteElectronico || g.mModoFacturaElectronica; }
    // Who is asked for the access ticket and the code: the given agency, or the program's.
    AgenciaElectronica &agencia() const
    {
        return s.electronica.agencia ? *s.electronica.agencia : agenciaDelPrograma();
    }

    // Step 35: an electronic number that already has its code is taken; the save asks for another
    // before it builds anything under that number.
    bool cpteYaAutorizado()
    {
        if (!gEsCpteElectronico || !FEExisteCpte(w.TC, SucNroLetra))
            return false;
        deshacer();
        g.mRenumerar = true;
        g.mHayError = true;
        return true;
    }

    // The working type of the batch: a document with payments goes with its receipt, whose type
    // is not one of the fiscal edition's.
    bool tipoDeLaEdicionFiscal() const
    {
        if (g.documento.totales.tienePagos)
            return false;
        return ToziJix2::EstaEnLista(Valor(w.TC.trimmed()),
                                     {QStringLiteral("FC"), QStringLiteral("ND"), QStringLiteral("NC"),
                                      QStringLiteral("TK"), QStringLiteral("TKFC")});
    }

    // Steps 34, 36 and 37: the script run in the transaction, statement after statement (by the
    // pipeline); the first failure rolls everything back, the number's lock included, before the
    // operator is told.
    bool preparaLote()
    {
        lote = QStringLiteral("BEGIN TRANSACTION \r\r") + TextoGuion(ListaDeSentencias, QStringLiteral("\r"));
        tubo.guion = ListaDeSentencias;
        return true;
    }

    void falloLote(const FallaGrabacion &falla)
    {
        // The key taken by another program: the caller numbers again, without a message (except
        // for the fiscal edition's own types).
        if (esEnlacePerdido(falla.nativo))
            return enlacePerdido();
        g.mRenumerar = ADODB::Errores::EsClaveDuplicada(falla.nativo);
        if (instalacion().EdicionVentasFiscal && tipoDeLaEdicionFiscal())
            g.mRenumerar = false;
        deshacer();
        g.mHayError = true;
        registrarFalla(lote, falla.nativo, falla.descripcion);
        if (!g.mRenumerar)
            g.Operador().Mensaje(QString::number(falla.nativo) + u' ' + falla.descripcion, vbCritical,
                                 AvisoOperador);
    }

    // The number recorded in its book, in the same transaction.
    bool registraNumero()
    {
        if (modificacion)
            return true;
        QString letra = n.Letra, aviso;
        ADODB::Guion contador;
        const QString siguiente = QString::number(n.Numero.toLongLong() + 1);
        if (ast::ActualizaUltimoNumero(w.TC, Sistema, n.Sucursal, siguiente, letra, contador, true, false,
                                       &aviso, db) == ast::Registro::Fallido)
            return parar([&] {
                if (!aviso.trimmed().isEmpty())
                    g.Operador().Mensaje(aviso, vbCritical + vbOKOnly, QStringLiteral("ATENCION"));
            });
        if (!sigueAbierta())
            return false;
        db.gCnn().Execute(contador);
        return true;
    }

    // The link lost and made again by the data layer in the middle of the storing pass takes the
    // transaction with it: what was sent is gone, and what follows would run on the new link one
    // statement at a time, each committed on its own. The save stops there, with nothing stored.
    bool sigueAbierta()
    {
        if (tubo.abierta())
            return true;
        enlacePerdido();
        return false;
    }

    // The link lost with the transaction open: everything rolled back (the server undid it with
    // the link), and the clerk told once that nothing was stored and the document can be saved
    // again; the next statement finds the link made again by the data layer.
    void enlacePerdido()
    {
        // A read that failed with the link was kept quiet by the data layer: the lost link is its
        // cause, told once here.
        db.tomarFallaEnTransaccion();
        deshacer();
        g.mHayError = true;
        const QString descripcion =
            QStringLiteral("Se perdió la conexión con el servidor durante la grabación; "
                           "el comprobante no se grabó. Vuelva a grabarlo.");
        registrarFalla(lote.isEmpty() ? QStringLiteral("ActualizarDatos") : lote,
                       ADODB::Errores::NativoRedPerdida, descripcion);
        g.Operador().Mensaje(QString::number(ADODB::Errores::NativoRedPerdida) + u' ' + descripcion,
                             vbCritical, AvisoOperador);
    }
    static bool esEnlacePerdido(long nativo) { return nativo == ADODB::Errores::NativoRedPerdida; }

    // A failure the data layer kept quiet inside the transaction (a read that failed, a lock that
    // timed out: the transaction may be gone with it) stops the save: everything rolled back, then
    // its cause told once. Nothing is committed over it.
    bool sinFallaCallada()
    {
        const auto falla = db.tomarFallaEnTransaccion();
        if (!falla)
            return true;
        deshacer();
        g.mHayError = true;
        avisarFalla(*falla);
        return false;
    }

    // A step that stopped the save: everything rolled back, then the operator told. When the data
    // layer kept a failure quiet inside the transaction, that failure came first and the stop
    // followed from it (a read that failed gives no rows, and a server ends the transaction with
    // the failure): its cause is told, once, in place of the step's own notice.
    bool parar(const std::function<void()> &aviso)
    {
        const auto falla = db.tomarFallaEnTransaccion();
        deshacer();
        g.mHayError = true;
        if (falla)
            avisarFalla(*falla);
        else if (aviso)
            aviso();
        return false;
    }

    void avisarFalla(const ErrorVB &falla)
    {
        registrarFalla(lote.isEmpty() ? QStringLiteral("ActualizarDatos") : lote, falla.Number,
                       falla.Description);
        g.Operador().Mensaje(falla.Description, vbCritical, AvisoOperador);
    }

    // Step 38: an electronic document asks for its code with everything written and the
    // transaction open; only a granted code lets it commit. A granted code is never thrown away,
    // also when its answer came after the time limit: it goes to the record of granted answers
    // (durably, before the commit is attempted) and its statements run in this transaction.
    bool autoriza()
    {
        w.SqleFC.clear();
        w.Mensaje.clear();
        w.Otorgada = AutorizacionElectronica();
        w.RegistroFallido.clear();
        if (!electronico())
            return true;
        const auto limite = instalacion().LimiteAutorizacion;
        // The request of the document being saved, the invoice a note applies to as the checks
        // found it; the currency it stated is the save's answer.
        MonedaAutorizada moneda{g.mMonedaAutorizada, g.mCotizacionAutorizada};
        agencia().PreparaFCElectronica(g.documento, w.gCpteAsociado, w.SqleFC, w.Mensaje, w.Otorgada, moneda,
                                       limite);
        g.mMonedaAutorizada = moneda.codigo;
        g.mCotizacionAutorizada = moneda.cotizacion;
        if (HaySentencias(w.SqleFC))
            return registraAutorizacion();

        deshacer();
        g.mHayError = true;
        registrarFalla(QString(), 0, QString());
        if (w.Mensaje.left(22) == QStringLiteral("ERROR EN LA NUMERACION")) {
            g.mRenumerar = true;
            agencia().VerificaNumeracionAFIP();
            return false;
        }
        ModGlobal::RegistraAccionComprobante(w.TC, SucNroLetra, QStringLiteral("0"), false, false, false,
                                             QStringLiteral("ERROR: ") + w.Mensaje,
                                             g.documento.cliente.cuenta, true);
        agencia().MuestraMensajes(!gModoAutomatico);
        return false;
    }

    // The granted code: first in the record of granted answers, then its statements in the save's
    // transaction. A record that cannot be written does not stop the save (the commit keeps the
    // code); the operator is told once no lock is held. A statement that fails rolls everything back,
    // and the operator is told the code, which the record keeps for the next save of this document.
    bool registraAutorizacion()
    {
        try {
            agencia().RegistraAutorizacionOtorgada(w.Otorgada);
        } catch (const ErrorVB &e) {
            w.RegistroFallido = e.Description;
        }
        const auto falla = tubo.correr(w.SqleFC);
        if (!falla)
            return true;
        deshacer();
        g.mHayError = true;
        registrarFalla(TextoGuion(w.SqleFC, QStringLiteral("\r\n")), falla->nativo, falla->descripcion);
        g.Operador().Mensaje(falla->descripcion, vbCritical, AvisoOperador);
        avisaOtorgada();
        return false;
    }

    // Step 39: the commit, by the pipeline once this returns true.
    bool antesDeConfirmar()
    {
        if (g.observador)
            g.observador->AntesDeConfirmar();
        return true;
    }

    // Committed: a record of granted answers that could not be written is told now.
    void avisaRegistroFallido()
    {
        if (!w.RegistroFallido.isEmpty())
            g.Operador().Mensaje(
                QStringLiteral("No se pudo escribir el registro de autorizaciones otorgadas: ") +
                    w.RegistroFallido,
                vbExclamation, AvisoOperador);
    }

    // A failed commit ends the transaction with nothing stored.
    void falloConfirmacion(const FallaGrabacion &falla)
    {
        deshacer();
        g.mHayError = true;
        registrarFalla(QStringLiteral("COMMIT TRANSACTION"), falla.nativo, falla.descripcion);
        g.Operador().Mensaje(falla.descripcion, vbCritical, AvisoOperador);
        g.Operador().Mensaje(
            QStringLiteral("Transaccion Abortada... \r\nComuniquese con su departamento de sistemas"),
            vbCritical, AvisoOperador);
        if (HaySentencias(w.SqleFC))
            avisaOtorgada();
    }

    // A granted code that the document could not keep, named to the operator.
    void avisaOtorgada()
    {
        const AutorizacionElectronica &a = w.Otorgada;
        const QString registro =
            w.RegistroFallido.isEmpty()
                ? QStringLiteral("La autorización quedó guardada en el registro de autorizaciones otorgadas: "
                                 "al grabar otra vez esta venta se tomará ese CAE.")
                : QStringLiteral("Tampoco se pudo guardar en el registro de autorizaciones otorgadas (") +
                      w.RegistroFallido + QStringLiteral("): anote el CAE.");
        g.Operador().Mensaje(QStringLiteral("AFIP otorgó el CAE ") + a.CAE +
                                 QStringLiteral(" (vencimiento ") + a.VtoCAE +
                                 QStringLiteral(") al comprobante ") + a.TC + u' ' + a.IdComprobante +
                                 QStringLiteral(" y no se pudo registrar.\r\n") + registro,
                             vbCritical, AvisoOperador);
    }

    // The transaction of an electronic document ended (committed or rolled back): what waits for
    // it, such as an access ticket obtained inside it.
    void transaccionTerminada()
    {
        if (electronico())
            sinError([&] { agencia().FinTransaccion(); });
    }

    // Rolls back with errors ignored: a failing rollback does not raise.
    void deshacer()
    {
        w.TransaccionAbierta = false;
        tubo.deshacer();
    }

    // The trap of a run-time failure with the transaction open: everything rolled back, then the
    // operator told. A duplicate key asks whether to take another number.
    void trampa(const ErrorVB &e, const FallaGrabacion &falla)
    {
        if (!falla.enTransaccion) {
            // Already rolled back: the shared error dialog; nothing is run again.
            deshacer();
            g.mHayError = true;
            db.TratamientoErrores(e, std::nullopt, QStringLiteral("ACTUALIZAR DATOS"));
            return;
        }
        g.mRenumerar = false;
        deshacer();
        g.mHayError = true;
        if (falla.claveDuplicada) {
            g.mRenumerar =
                g.Operador().Mensaje(QStringLiteral("desea que el sistema Cambie Automaticamente el Número "),
                                     vbYesNo + vbQuestion, QStringLiteral("Aviso al Operador")) == vbYes;
            return;
        }
        g.Operador().Mensaje(e.Description, vbCritical, QStringLiteral("Grabacion abortada"));
    }

    // ---- After the commit: nothing here undoes the saved document -------------------------------

    // Steps 40 to 51 (pasos_tras_grabar.h): each on its own; what fails there never undoes the
    // stored document.
    void trasConfirmar()
    {
        g.mIdComplementoOrigen.clear();
        g.SucNroLetra = SucNroLetra;
        g.Lote = lote;
        g.Guion = ListaDeSentencias;
        if (!modificacion && n.avisoAgotados)
            sinError([&] { n.avisar(w.TC); });
        PasosTrasGrabar(g, w.AP_TC, w.AP_IdComprobante);
    }

    GrabacionVentas &g;
    EstadoGrabacion &w;
    const ServiciosGrabacion &s;
    DB_Dll &db;
    Documento::GrabacionDocumento tubo;
    bool modificacion = false;
    ast::NumeroAsignado n;
    QString SucNroLetra;
    ADODB::Guion ListaDeSentencias;
    QString lote; // the joined batch, as the error row keeps it and the point-of-sale replay runs it
    bool &tomado; // a number was taken from the books (it stays taken when a later step fails)
};

} // namespace

void fijarInstalacionGrabacion(const InstalacionGrabacion &valores)
{
    g_instalacion = valores;
}

const InstalacionGrabacion &instalacionGrabacion()
{
    return instalacion();
}

bool FEExisteCpte(const QString &TC, const QString &IdComprobante)
{
    auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT TC FROM V_MV_CPTE_ELECTRONICOS WHERE TC = ? AND IDCOMPROBANTE = ?"),
        {Valor(TC.trimmed()), Valor(IdComprobante)});
    return rs && !rs->Eof();
}

bool ActualizarDatos(GrabacionVentas &g)
{
    // Before the transaction, a failing step has met the checks' own trap; what still escapes (a
    // header box that raises) is told, and the save counts as failed.
    g.mNumeroTomado = false;
    try {
        Grabacion(g, g.mNumeroTomado).ejecutar();
    } catch (const ModGlobal::InterrupcionDePrograma &) {
        throw;
    } catch (const ErrorVB &e) {
        ModGlobal::ManejaError(e, vbOKOnly + vbCritical, QStringLiteral("ActualizarDatos"));
        g.mHayError = true;
    }
    return !g.mHayError;
}

ResultadoGrabacion ResultadoDe(const GrabacionVentas &g)
{
    ResultadoGrabacion r;
    r.grabado = !g.mHayError;
    r.renumerar = g.mRenumerar;
    r.numero = g.documento.numero;
    r.numeroTomado = g.mNumeroTomado;
    r.lineasSinCantidadQuitadas = g.mLineasSinCantidadQuitadas;
    r.monedaAutorizada = g.mMonedaAutorizada;
    r.cotizacionAutorizada = g.mCotizacionAutorizada;
    r.idComplementoOrigen = g.mIdComplementoOrigen;
    r.credito = g.mCredito;
    r.motivoAutorizacion = g.documento.motivoAutorizacion;
    return r;
}

ResultadoGrabacion GrabaVenta(GrabacionVentas &g)
{
    ActualizarDatos(g);
    return ResultadoDe(g);
}

} // namespace Ventas
