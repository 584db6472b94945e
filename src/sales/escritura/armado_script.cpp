// The save script of a sales document, in the order its batch runs.

#include "sales/escritura/armado_script.h"

#include "sales/comun/ayudas_ventas.h"
#include "sales/escritura/acumulador_saldos.h"
#include "sales/escritura/aplicaciones_cpte.h"
#include "sales/escritura/eliminacion_cpte.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/origen_cpte.h"
#include "sales/escritura/pendientes_fiscales.h"
#include "sales/escritura/tras_grabar.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/numeracion/ast.h"
#include "document/stock/forma_codigo.h"
#include "document/totales/clstotales.h"
#include "platform/regional.h"
#include "platform/ui/botones_vb.h"
#include "startup/carga_configuracion.h"
#include "util/globales.h"
#include "util/scripts.h"

#include <memory>
#include <vector>

namespace Ventas {

namespace {

const QString RutinaArmadoScript = QStringLiteral("ActualizarDatos");

using AyudasVentas::agrega;
using AyudasVentas::enModificacion;
using AyudasVentas::igualRecortado;

ParadaScript aviso(OperadorGrabacion &operador, const QString &mensaje, int botones, const QString &titulo)
{
    return ParadaScript{[=, o = &operador] {
        if (!mensaje.trimmed().isEmpty())
            o->Mensaje(mensaje, botones, titulo);
    }};
}

// The note's statements with its number and entry number set: a text value that is "@AAAAAA@" (any
// case) becomes the entry number, and "@NNNNNN@" inside a text value becomes the note's number.
ADODB::Guion numeraNota(const ADODB::Guion &script, const QString &numero, std::int32_t asiento)
{
    static const QString MarcaNumero = QStringLiteral("@NNNNNN@");
    static const QString MarcaAsiento = QStringLiteral("@AAAAAA@");
    ADODB::Guion numerado = script;
    for (ADODB::Sentencia &s : numerado)
        for (Valor &v : s.valores) {
            if (!v.esTexto())
                continue;
            QString t = v.texto();
            if (t.compare(MarcaAsiento, Qt::CaseInsensitive) == 0)
                v = Valor(asiento);
            else if (t.contains(MarcaNumero, Qt::CaseInsensitive))
                v = Valor(t.replace(MarcaNumero, numero, Qt::CaseInsensitive));
        }
    return numerado;
}

// The pending supplier-return note of a returning delivery note: its entry number and its number
// taken in this transaction, set into its statements, its counter statements and its statements
// appended. The form's script keeps its placeholders, so that a save tried again numbers again.
std::optional<ParadaScript> notaPendiente(GrabacionVentas &g, const EstadoGrabacion &w,
                                          ADODB::Guion &ListaDeSentencias)
{
    if (!igualRecortado(w.TC, "RM") || !g.documento.banderas.lanzamiento.mDevolucionProveedores ||
        !HaySentencias(g.mScriptNCPE))
        return std::nullopt;
    DB_Dll &db = gDB_Dll();
    const QString anterior; // the register type the save held so far: none
    const QString tipoReg = ast::ObtieneTipoRegCont(QStringLiteral("NCPE"), db);
    const auto fecha = Regional::leerFecha(w.FechaCpte.trimmed());
    std::int32_t asiento = ast::ValidaTCRegistraciones(fecha ? fecha->date().month() : 0,
                                                       QString::number(w.gPeriodoEjercicio), tipoReg, db);
    // No entry number: nothing is stored. Inside the transaction the numbering's failure (a read
    // that failed, the lock of the entry numbers that timed out) was kept by the data layer, and the
    // save tells it once everything is rolled back.
    if (asiento == 0)
        return ParadaScript{[] {}};
    if (tipoReg == anterior)
        ++asiento;
    g.mNCPEAsiento = u' ' + QString::number(asiento);

    const ast::NumeroAsignado n =
        ast::AsignaNumeroComprobante(QStringLiteral("NCPE"), g.mNCPESucursal, QString(), g.mNCPELetra,
                                     ModGlobal::gUnidadNegocio, w.FechaCpte, db);
    if (!n.ok)
        return ParadaScript{[n] { n.avisar(QStringLiteral("NCPE")); }};
    g.mNCPESucursal = n.Sucursal;
    g.mNCPENumero = n.Numero;
    g.mNCPELetra = n.Letra;

    QString letra = n.Letra, mensaje;
    ADODB::Guion ScriptUltimoNumero;
    if (ast::ActualizaUltimoNumero(QStringLiteral("NCPE"), QStringLiteral("COMPRAS"), n.Sucursal,
                                   QString::number(n.Numero.toLongLong() + 1), letra, ScriptUltimoNumero,
                                   false, false, &mensaje, db) == ast::Registro::Fallido)
        return aviso(g.Operador(), mensaje, vbCritical + vbOKOnly, QStringLiteral("ATENCION"));
    for (const ADODB::Sentencia &sentencia : std::as_const(ScriptUltimoNumero))
        agrega(ListaDeSentencias, sentencia);
    for (ADODB::Sentencia &sentencia : numeraNota(g.mScriptNCPE, n.Numero, asiento))
        if (!sentencia.texto.trimmed().isEmpty())
            agrega(ListaDeSentencias, std::move(sentencia));
    return std::nullopt;
}

// The notes' state as the save hands it to the note, chequebook and stock steps.
EstadoNotas notasDe(const GrabacionVentas &g)
{
    EstadoNotas e = g.armado.notas;
    e.conceptos = g.documento.otrosConceptos;
    if (e.mImporteFCAnticipo == Moneda())
        e.mImporteFCAnticipo = g.documento.totales.anticipo;
    if (e.mIdCpteAnticipo.isEmpty())
        e.mIdCpteAnticipo = g.documento.banderas.cpteAnticipo;
    if (e.mMotivoStockDefault.isEmpty())
        e.mMotivoStockDefault = g.mMotivoStockDefault;
    e.ChkReparto = g.documento.entrega.reparto;
    e.mDevolucionEnComodato = g.documento.banderas.devolucionEnComodato;
    e.mDescargaStockxReparto = g.documento.banderas.descargaStockxReparto;
    return e;
}

} // namespace

bool HaySentencias(const ADODB::Guion &script)
{
    for (const ADODB::Sentencia &s : script)
        if (!s.texto.trimmed().isEmpty())
            return true;
    return false;
}

bool PreparaScriptGrabacion(GrabacionVentas &g, EstadoGrabacion &w)
{
    if (SeleccionAplicacion(w.TC, TipoAplicadoGrabacion(g.documento.encabezado.tipoAplicado),
                            g.armado.mAplicarAlCpteAsociado) != CasoAplicacion::ConciliaNCPE)
        return true;
    if (!g.armado.servicios || !g.armado.servicios->HayContraAsiento()) {
        g.Operador().Mensaje(
            QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"), vbCritical,
            QStringLiteral("Atención"));
        g.mHayError = true;
        return false;
    }
    return PreguntaConciliaNCPE(DatosConciliaNCPEDe(g.documento, w.TC), g.mHayError, g.Operador());
}

std::optional<ParadaScript> ArmaScriptGrabacion(GrabacionVentas &g, EstadoGrabacion &w,
                                                ADODB::Guion &ListaDeSentencias)
{
    const ServiciosGrabacion &s = g.servicios;
    ServiciosArmado *sa = g.armado.servicios;
    const DocumentoVenta &doc = g.documento;
    const BanderasLanzamiento &f = doc.banderas.lanzamiento;
    ADODB::Guion &lista = ListaDeSentencias;
    QString SucNroLetra = doc.numero.sucursal + doc.numero.numero + doc.numero.letra;
    QString TC = w.TC, CondVta = w.CondVta, CondIVA = w.CondIVA;
    QString AP_SucNroLetra = w.AP_IdComprobante;
    const QString AP_TC = w.AP_TC;
    bool DescargaStock = w.DescargaStock;
    const bool modificacion = enModificacion(f);
    g.mTieneMutuales = false;

    ValoresGrabacion v;
    v.TC = TC;
    v.IdComprobante = SucNroLetra;
    v.Cuenta = w.Cuenta;
    v.Cotiza = g.Cotiza;
    v.mMonedaCpte = g.mMonedaCpte4;
    v.lEsAlta = !modificacion;
    v.lEsModificacion = modificacion;
    EstadoNotas notas = notasDe(g);
    // The stock update's messages of a failure wait for the rollback.
    auto avisosStock = std::make_shared<std::vector<std::function<void()>>>();
    const auto avisoPropio = g.armado.notas.AvisoStock;
    notas.AvisoStock = [avisosStock, avisoPropio, o = &g.Operador()](const QString &t, const QString &titulo,
                                                                     int icono) {
        avisosStock->push_back([=] {
            if (avisoPropio)
                avisoPropio(t, titulo, icono);
            else
                o->Mensaje(t, vbOKOnly + icono, titulo);
        });
    };

    // The article lines with no quantity are left out of the document; the form blanks them in its
    // grid once the transaction is over.
    g.documento.articulos.removeIf([](const LineaArticuloVenta &l) { return l.sinCantidad; });
    g.mLineasSinCantidadQuitadas = true;

    // The credit-limit audit row, then the pending supplier-return note with its counter.
    if (!w.SqlCreditoExcedido.texto.trimmed().isEmpty())
        agrega(lista, w.SqlCreditoExcedido);
    if (auto p = notaPendiente(g, w, lista)) {
        g.mHayError = true;
        return p;
    }

    // The document's own rows.
    bool EnComodato = g.mEnComodato;
    QString apTc = AP_TC;
    ActualizaDetalleComprobante(doc, lista, TC, SucNroLetra, CondIVA, CondVta, AP_SucNroLetra, apTc, g.Cotiza,
                                DescargaStock, EnComodato);
    if (g.reservas)
        GeneraReservas(doc, lista, TC, SucNroLetra, AP_TC, AP_SucNroLetra);
    Moneda porIva;
    ActualizaInsumosComprobante(doc, lista, TC, SucNroLetra, CondIVA, AP_SucNroLetra, apTc, porIva);
    Actualiza_Tareas(doc, lista, TC, SucNroLetra, TipoAplicadoTareas(TC, doc.encabezado.tipoAplicado),
                     AP_SucNroLetra);
    AgregaObservacionesConceptos(v, notas, lista);
    if (g.armado.cmn) {
        AgregaAccionComprobante(v, doc, *g.armado.cmn, lista);
    } else {
        ClsCmnCptes cmn;
        AgregaAccionComprobante(v, doc, cmn, lista);
    }
    if (DescargaStock) {
        const bool hecho = AgregaMovimientosStock(v, doc, notas, lista);
        ParadaScript avisos{[avisosStock] {
            for (const auto &a : *avisosStock)
                a();
        }};
        if (!hecho) {
            g.mHayError = true;
            return avisos;
        }
        // A notice of an update that went on (an entry already stored) is not lost.
        avisos.avisar();
    }

    // The application to the applied document, and what its case adds.
    DatosAplicacion d = DatosAplicacionDe(doc);
    d.mAplicarAlCpteAsociado = g.armado.mAplicarAlCpteAsociado;
    d.mDevolucionEnComodato = doc.banderas.devolucionEnComodato;
    switch (AgregaAplicaciones(v, d, lista)) {
    case CasoAplicacion::ConciliaNCPE: {
        GeneraContraAsientoFn contraAsiento;
        if (sa && sa->HayContraAsiento())
            contraAsiento = [sa](const QString &tc, const QString &suc, const QString &nro,
                                 const QString &letra, const QString &tcContra, bool reaplica,
                                 const QString &tcNuevo, const QString &idNuevo) {
                return sa->GeneraContraAsiento(tc, suc, nro, letra, tcContra, reaplica, tcNuevo, idNuevo);
            };
        ConciliaNCPE(DatosConciliaNCPEDe(doc, TC), contraAsiento, lista);
        break;
    }
    case CasoAplicacion::RemitoDePedido:
        if (f.mRemitoTransferencia) {
            QDateTime ahora = ModGlobal::FechaServidor();
            ahora.setTime(QTime(ahora.time().hour(), ahora.time().minute()));
            agrega(lista, ADODB::Sentencia{
                              QStringLiteral("UPDATE V_MV_CPTE SET FechaFinalizacion = ?, finalizada = 1 "
                                             "where tc = ? and idcomprobante = ?"),
                              {Valor(ahora), Valor(AP_TC.trimmed()), Valor(AP_SucNroLetra)}});
        }
        break;
    case CasoAplicacion::DocumentosPicados:
        if (sa)
            sa->AplicaCptesAgrupados(doc, lista, TC, SucNroLetra);
        break;
    default:
        break;
    }

    // The origin documents closed, a reception's equipment, a transport note stored finalised, the
    // loan returned, the mutual-society vouchers invoiced.
    SentenciasDelOrigen(f, g.mIdComplementoOrigen, lista, TC, AP_TC, AP_SucNroLetra);
    finalizaRemitoFacturado(TC, SucNroLetra, AP_TC, AP_SucNroLetra, lista);
    const QString codigoMant = doc.encabezado.codigoMant.trimmed();
    if (igualRecortado(TC, "REC") && !codigoMant.isEmpty())
        agrega(lista, ADODB::Sentencia{QStringLiteral("UPDATE V_MV_CPTE SET CodigoMant=? WHERE TC = ? AND "
                                                      "IDCOMPROBANTE = ? "),
                                       {Valor(ToziJix2::FormaCodigo(codigoMant, 25)), Valor(TC.trimmed()),
                                        Valor(SucNroLetra)}});
    if (f.mRemitoTR)
        agrega(lista, ADODB::Sentencia{QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ? AND "
                                                      "IDCOMPROBANTE = ? "),
                                       {Valor(TC.trimmed()), Valor(SucNroLetra)}});
    if (doc.banderas.devolucionEnComodato && !AP_TC.trimmed().isEmpty() && AP_TC.trimmed() != u"..." &&
        !AP_SucNroLetra.trimmed().isEmpty())
        agrega(lista, ADODB::Sentencia{QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ? AND "
                                                      "IDCOMPROBANTE = ? "),
                                       {Valor(AP_TC.trimmed()), Valor(AP_SucNroLetra)}});
    if (sa) {
        QString rechazo;
        for (ADODB::Sentencia &sentencia :
             sa->ScriptMutualesFacturadas(doc, SucNroLetra, g.mTieneMutuales, rechazo))
            agrega(lista, std::move(sentencia));
        if (!rechazo.isEmpty()) {
            g.mHayError = true;
            return aviso(g.Operador(), rechazo, vbCritical, QStringLiteral("Atención"));
        }
    }

    // The accounting stage, with the number taken (also for a type without an entry of its own when
    // the document was paid on the spot: its receipt has one).
    if (s.etapas && (w.GeneraAsientoVadoza || doc.totales.tienePagos))
        if (const auto p = s.etapas->Asiento(lista, false)) {
            g.mHayError = true;
            ParadaScript parada = aviso(g.Operador(), p->mensaje, vbCritical, p->titulo);
            parada.numeroUsado = p->numeroUsado;
            return parada;
        }

    // The links that follow the entry.
    if (g.armado.mTieneBonosNC && sa)
        for (ADODB::Sentencia &sentencia : sa->ScriptBonosNC(doc, SucNroLetra))
            agrega(lista, std::move(sentencia));
    const bool ambos = notas.AutoFacturaAdicionales && notas.AutoFacturaAgregaOT;
    if (notas.AutoFacturaAdicionales && sa)
        for (ADODB::Sentencia &sentencia : sa->ScriptTareasOTFacturadas(doc, SucNroLetra, ambos))
            agrega(lista, std::move(sentencia));
    if (notas.AutoFacturaAgregaOT && sa)
        for (ADODB::Sentencia &sentencia : sa->ScriptAplicacionOT(doc, SucNroLetra, ambos))
            agrega(lista, std::move(sentencia));

    // The proforma an invoice retires, the account balance, a reception's status.
    GeneraScriptFP(lista, TC, AP_TC, AP_SucNroLetra);
    if (w.GeneraAsientoVadoza)
        ActualizaAcumulador(doc, lista, TC);
    if (s.etapas)
        s.etapas->EstadoRecepcion(lista, TC, SucNroLetra);

    // A document for this workstation's fiscal printer waits for its print until the printer
    // answers for it.
    if (g.tras && g.tras->mEnControladorFiscal && !gEsCpteElectronico && !ModGlobal::gModoPruebaFiscal)
        for (ADODB::Sentencia &sentencia : ScriptPendienteFiscal(TC, SucNroLetra))
            agrega(lista, std::move(sentencia));

    // A modification deletes the stored document first.
    ADODB::Guion borrado;
    EliminaCpteModificado(f, TC, g.IdCargado, borrado);
    lista = borrado + lista;
    return std::nullopt;
}

} // namespace Ventas
