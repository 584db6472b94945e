// The save of a sales document: checks first, then number, script, counter and commit in one
// transaction, then the steps after the commit.
#include "sales/escritura/grabacion_cpte.h"

#include "sales/escritura/acumulador_saldos.h"
#include "sales/escritura/chequeos_grabacion.h"
#include "sales/escritura/eliminacion_cpte.h"
#include "sales/escritura/origen_cpte.h"
#include "sales/escritura/pasos_tras_grabar.h"
#include "sales/escritura/sentencias_cabecera.h"

#include "db/db_dll.h"
#include "document/ast.h"
#include "platform/botones_vb.h"
#include "platform/dialogos.h"
#include "platform/regional.h"
#include "sales/encabezado/soporte_ventas.h"
#include "startup/carga_configuracion.h"
#include "util/acciones.h"
#include "util/errores.h"
#include "util/scripts.h"
#include "util/soporte.h"

namespace Ventas {

namespace {

const QString Sistema = QStringLiteral("Vadoza");

QString &caja(EstadoVentas &f, const char *dataField)
{
    const int i = f.IndiceCampo(QLatin1String(dataField));
    if (i < 0)
        throw ErrorVB(340, QStringLiteral("El elemento del arreglo de controles no existe"),
                      QStringLiteral("ActualizarDatos"));
    return f.txtfields[std::size_t(i)].Text;
}

bool enModificacion(const EstadoVentas &f)
{
    return f.mModificacionRemitos || f.mModificacionPedidos || f.mModificacionFacturas ||
           f.mModificacionRecepcion;
}

// A statement of the script that failed: the statement, the native and the text of its errors.
struct Falla {
    bool hubo = false;
    QString sentencia;
    long numero = 0;
    long nativo = 0;
    QString texto;
};

// Runs the non-blank elements of the script in order on the main connection (inside the caller's
// transaction) up to the first that fails. Each element goes alone, so the data layer keeps the
// form of the statements it has met (the line rows share theirs) and binds their values.
Falla correr(DB_Dll &db, const QStringList &lista)
{
    Falla r;
    ADODB::ErrorsCollection &errores = db.gCnn().Errors();
    errores.Clear();
    for (const QString &elemento : lista) {
        if (elemento.trimmed().isEmpty())
            continue;
        QString sql = elemento;
        long afectados = 0;
        db.EjecutaConsultaSQL(sql, afectados);
        if (errores.Count() == 0)
            continue;
        r.hubo = true;
        r.sentencia = elemento;
        r.numero = errores.Item(0).Number;
        r.nativo = errores.Item(0).NativeError;
        r.texto = QString::number(r.nativo) + QStringLiteral(" : ") + errores.Item(0).Description +
                  QStringLiteral("\r\n");
        errores.Clear();
        break;
    }
    return r;
}

// The AUX_ERR row of a failure, once the transaction is rolled back.
void registrar(const Falla &f)
{
    try {
        ModGlobal::RegistraErrorAuxErr(f.sentencia, ToziJix2::NombreEjecutable(), std::int32_t(f.nativo),
                                       f.texto);
    } catch (const ErrorVB &) {
        // The row is a record of the failure; the operator is told whatever happens to it.
    }
}

// A failure inside the transaction once it is rolled back: the AUX_ERR row and the operator's
// message, as a failed save script tells them.
void avisarFalla(const Falla &f)
{
    registrar(f);
    Dialogos::MsgBox(f.texto, vbCritical + vbOKOnly, QStringLiteral("Aviso al Operador!"));
}

void avisarFalla(const QString &que, long numero, const QString &descripcion)
{
    Falla f;
    f.sentencia = que;
    f.numero = numero;
    f.nativo = numero;
    f.texto = QString::number(numero) + QStringLiteral(" : ") + descripcion + QStringLiteral("\r\n");
    avisarFalla(f);
}

void grabar(EstadoVentas &f, GrabacionVentas &g)
{
    f.mHayError = false;
    g.mErrorValidacion = false;
    g.SucNroLetra.clear();
    g.Lote.clear();
    EstadoCabecera &c = *g.cabecera;
    const ServiciosGrabacion &s = g.servicios;

    // ---- Before the transaction: every check that may ask the operator ----
    EstadoGrabacion &w = g.w;
    if (!ChequeosGrabacion(f, g, w))
        return;
    g.mRenumerar = false;
    QString TC = w.TC, CondVta = w.CondVta, CondIVA = w.CondIVA;
    QString AP_SucNroLetra = w.AP_IdComprobante;
    const QString AP_TC = w.AP_TC;
    bool DescargaStock = w.DescargaStock;
    const QString &sqlCredito = w.SqlCreditoExcedido;
    const bool modificacion = enModificacion(f);
    if (w.GeneraAsientoVadoza && s.EtapaAsiento) {
        QStringList borrador{QString()};
        if (const auto p = s.EtapaAsiento(borrador, true)) {
            Dialogos::MsgBox(p->mensaje, vbCritical, p->titulo);
            f.mHayError = true;
            return;
        }
    }

    // ---- One transaction: number, script, counter ----
    DB_Dll &db = gDB_Dll();
    ADODB::Connection &cn = db.gCnn();
    ast::NumeroAsignado n;
    QString SucNroLetra;
    bool confirmada = false;
    try {
        ADODB::Transaccion tx(cn);
        if (modificacion) {
            SucNroLetra = caja(f, "SUCURSAL") + caja(f, "NUMERO") + caja(f, "LETRA");
        } else {
            n = ast::AsignaNumeroComprobante(TC, caja(f, "SUCURSAL"), caja(f, "NUMERO"), caja(f, "LETRA"),
                                             ModGlobal::gUnidadNegocio, caja(f, "FECHA"), db);
            if (!n.ok) {
                tx.rollback();
                n.avisar(TC);
                f.mHayError = true;
                return;
            }
            caja(f, "SUCURSAL") = n.Sucursal;
            caja(f, "NUMERO") = n.Numero;
            caja(f, "LETRA") = n.Letra;
            SucNroLetra = n.Sucursal + n.Numero + n.Letra;
        }

        // The writers, in the order of the save script.
        QStringList lista;
        // The credit-limit audit row is the first statement of the document.
        if (!sqlCredito.trimmed().isEmpty())
            lista << sqlCredito;
        bool EnComodato = g.mEnComodato;
        QString apTc = AP_TC;
        ActualizaDetalleComprobante(f, c, *g.totales, lista, TC, SucNroLetra, CondIVA, CondVta,
                                    AP_SucNroLetra, apTc, g.Cotiza, DescargaStock, EnComodato);
        Moneda percepcion, porIva;
        ActualizaInsumosComprobante(f, *g.renglones, lista, TC, SucNroLetra, CondIVA, CondVta, AP_SucNroLetra,
                                    apTc, g.Cotiza, DescargaStock, percepcion, porIva, EnComodato);
        QString tareasTc = TipoAplicadoTareas(TC, f.lblTC);
        Actualiza_Tareas(*g.renglones, lista, TC, SucNroLetra, tareasTc, AP_SucNroLetra);
        if (g.reservas)
            GeneraReservas(*g.reservas, lista, TC, SucNroLetra, AP_TC, AP_SucNroLetra);
        if (w.GeneraAsientoVadoza && s.EtapaAsiento) {
            if (const auto p = s.EtapaAsiento(lista, false)) {
                tx.rollback();
                Dialogos::MsgBox(p->mensaje, vbCritical, p->titulo);
                f.mHayError = true;
                return;
            }
        }
        GeneraScriptFP(lista, TC, AP_TC, AP_SucNroLetra);
        if (w.GeneraAsientoVadoza)
            ActualizaAcumulador(f, *g.totales, lista, TC);
        SentenciasDelOrigen(f, g.mIdComplementoOrigen, lista, TC, AP_TC, AP_SucNroLetra);
        if (s.EstadoRecepcion)
            s.EstadoRecepcion(lista, TC, SucNroLetra);
        QString borrado;
        EliminaCpteModificado(f, TC, g.IdCargado, borrado);
        if (!borrado.trimmed().isEmpty())
            lista.prepend(borrado);

        // The script inside this transaction, one element after the other (each as its writer left
        // it); the first failure rolls back everything, the number's lock included, before the
        // operator is told.
        const Falla falla = correr(db, lista);
        if (falla.hubo) {
            if (cn.nivelTransaccion() > 0 || cn.transaccionPerdida())
                tx.rollback();
            if (falla.nativo == ADODB::Errores::NativoClaveDuplicada ||
                falla.nativo == ADODB::Errores::NativoIndiceDuplicado) {
                // The key was taken meanwhile: the save command numbers again, without a message.
                registrar(falla);
                g.mRenumerar = true;
            } else {
                avisarFalla(falla);
            }
            f.mHayError = true;
            return;
        }
        const QString lote = QStringLiteral("BEGIN TRANSACTION \r\r") + lista.join(u'\r') + u'\r';

        if (!modificacion) {
            QString letra = n.Letra, aviso;
            ADODB::Guion contador;
            const QString siguiente = QString::number(n.Numero.toLongLong() + 1);
            if (ast::ActualizaUltimoNumero(TC, Sistema, n.Sucursal, siguiente, letra, contador, true, false,
                                           &aviso, db) == ast::Registro::Fallido) {
                tx.rollback();
                if (!aviso.trimmed().isEmpty())
                    Dialogos::MsgBox(aviso, vbCritical + vbOKOnly, QStringLiteral("ATENCION"));
                f.mHayError = true;
                return;
            }
            cn.Execute(contador);
        }
        tx.commit();
        confirmada = true;
        g.mIdComplementoOrigen.clear();
        g.SucNroLetra = SucNroLetra;
        g.Lote = lote;
    } catch (const NumeroDeViajeRechazado &e) {
        // The transaction is gone with the guard: the books' message now that no lock is held.
        if (!e.numero.Mensaje.isEmpty() || e.numero.agotado)
            e.numero.avisar(QStringLiteral("VJ"));
        else if (!e.Description.trimmed().isEmpty())
            Dialogos::MsgBox(e.Description, vbCritical + vbOKOnly, QStringLiteral("ATENCION"));
        f.mHayError = true;
        return;
    } catch (const ErrorVB &e) {
        avisarFalla(QStringLiteral("ActualizarDatos"), e.Number, e.Description);
        f.mHayError = true;
        return;
    } catch (const std::exception &e) {
        avisarFalla(QStringLiteral("ActualizarDatos"), 0, QString::fromLocal8Bit(e.what()));
        f.mHayError = true;
        return;
    }
    if (!confirmada)
        return;

    // ---- After the commit: nothing here undoes the saved document ----
    if (!modificacion && n.avisoAgotados)
        sinError([&] { n.avisar(TC); });
    PasosTrasGrabar(f, g, AP_TC, AP_SucNroLetra);
}

} // namespace

void ActualizarDatos(EstadoVentas &f, GrabacionVentas &g)
{
    // What no step handles (a check or a header box that raises) is told, and the save counts as
    // failed; a transaction is never left open (its guard rolled it back).
    try {
        grabar(f, g);
    } catch (const ErrorVB &e) {
        ModGlobal::ManejaError(e, vbOKOnly + vbCritical, QStringLiteral("ActualizarDatos"));
        f.mHayError = true;
    }
}

} // namespace Ventas
