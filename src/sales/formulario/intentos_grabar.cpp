// The save command's attempts, save block, companion document, follow-up and common tail.

#include "sales/formulario/intentos_grabar.h"

#include "db/db_dll.h"
#include "document/totales/clstotales.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/numeracion_ventas.h"
#include "sales/escritura/operador_grabacion.h"
#include "sales/grabacion/documentos_derivados.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

namespace Ventas {

namespace {

using AyudasVentas::CRLF;
using AyudasVentas::igualRecortado;

// A document's key as the save compares it: point of sale, number and letter, each trimmed.
QString claveDe(const NumeroVenta &n)
{
    return n.sucursal.trimmed() + n.numero.trimmed() + n.letra.trimmed();
}

// A stored flag as text: a true word or a number other than 0.
bool textoVerdadero(const QString &v)
{
    const QString t = v.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok && n != 0;
}

} // namespace

QString AvisoComprobanteGrabado(const QString &textoTC, const QString &Sucursal, const QString &Numero,
                                const QString &Letra)
{
    const QString tipo = textoTC.left(std::max<qsizetype>(0, textoTC.size() - 4)).trimmed();
    QString texto = QStringLiteral("Comprobante grabado: ") + tipo;
    if (!Letra.trimmed().isEmpty())
        texto += u' ' + Letra.trimmed();
    return texto + u' ' + Sucursal.trimmed() + u'-' + Numero.trimmed();
}

QString CaptionComando(const QString &textoTC, bool mDevolucionProveedores, bool mCuentaProveedor,
                       const QString &Sucursal, const QString &Numero, const QString &Letra)
{
    const QString T = textoTC.left(std::max<qsizetype>(0, textoTC.size() - 4)).toUpper().trimmed();
    QString cabeza = QStringLiteral("Carga de Comprobantes");
    if (mDevolucionProveedores)
        cabeza = QStringLiteral("DEVOLUCION A PROVEEDORES");
    if (mCuentaProveedor)
        cabeza = QStringLiteral("DEBITOS A PROVEEDORES");
    return cabeza + QString(10, u' ') + T + QStringLiteral(" ** ") + Sucursal + u'-' + Numero + u'-' + Letra +
           QStringLiteral(" **");
}

std::optional<bool> DecideFinalizaNP(const EntradaFinalizaNP &e)
{
    const QString A = e.lblTC.trimmed();
    if (e.mModificacionPedidos || !igualRecortado(A, "NP") || !e.mNPConPendientes)
        return std::nullopt;
    const QString siempre = e.cfg ? e.cfg(QStringLiteral("FINALIZARSIEMPREPEDIDOS"))
                                  : ModGlobal::Cfg(QStringLiteral("FINALIZARSIEMPREPEDIDOS"));
    if (igualRecortado(siempre, "SI"))
        return true;

    QString V;
    DB_Dll &db = gDB_Dll();
    if (db.gOpenFlag) {
        QString sql = QStringLiteral("SELECT CERRADA FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?");
        ADODB::Recordset rs;
        db.AbrirRecordsetConParametros(sql, rs, {Valor(A), Valor(e.claveAplicado)});
        if (rs.State() == ADODB::adStateOpen) {
            if (!rs.Eof())
                V = ToziJix2::ValorNoNulo(rs.Fields(0).Value()).textoNoNulo();
            rs.Close();
        }
    }
    const QString v = V.trimmed();
    // A false mark reads "Falso" or "False" as a word, "0" as a stored bit.
    if (v.isEmpty() || igualRecortado(v, "Falso") || igualRecortado(v, "False") || v == QLatin1String("0")) {
        if (e.mDivisionPorPresentacion)
            return false;
        OperadorGrabacion &operador = e.operador ? *e.operador : operadorSinFormulario();
        const int r = operador.Mensaje(QStringLiteral("La nota de pedido ") + e.claveAplicado +
                                           QStringLiteral(" quedará con artículos pendientes.") + CRLF +
                                           QStringLiteral("¿Desea Finalizar la Nota de Pedido?"),
                                       vbYesNo + vbQuestion, QStringLiteral("ATENCIÓN"));
        return r == vbYes;
    }
    if (textoVerdadero(v))
        return !e.mFacturaNPPreparadas;
    return false;
}

QString LineaReinicio(const QString &gLineaDeComando)
{
    QStringList partes = gLineaDeComando.split(u';');
    QStringList quedan;
    for (const QString &p : partes) {
        const QString clave = p.section(u'=', 0, 0).trimmed();
        if (clave.compare(QLatin1String("@Password"), Qt::CaseInsensitive) == 0)
            continue;
        quedan << p;
    }
    return quedan.join(u';');
}

// ---- The attempts --------------------------------------------------------------------------------

QString IntentosGrabar::cfg(const QString &clave) const
{
    return s.Ajuste(clave);
}

QString IntentosGrabar::tipo() const
{
    return (m_guardado ? m_guardado->encabezado.tipoBase : e.tipoBase).trimmed();
}

QString IntentosGrabar::textoTipo() const
{
    return m_guardado ? m_guardado->encabezado.textoTipo : e.textoTipo;
}

QString IntentosGrabar::clave() const
{
    return m_guardado ? claveDe(m_guardado->numero) : QString();
}

bool IntentosGrabar::BloqueGrabacion(ComandoGrabar &cmd)
{
    // The screen is locked for the save and unlocked whatever happens in it.
    struct Pantalla {
        ServiciosIntentos &s;
        explicit Pantalla(ServiciosIntentos &servicios) : s(servicios) { s.Pantalla(false); }
        ~Pantalla() { s.Pantalla(true); }
    } pantalla(s);

    s.CierraBusquedaCodigo();
    s.LblDetalle(QStringLiteral("Actualizando base de datos... "));

    OperadorGrabacion &operador = cmd.Operador();
    // The document as the operator saved it, or as what changed since made it; with final prices,
    // the document stores them converted (the operator's lines keep what was typed).
    const bool renumerado = std::exchange(m_renumerado, false);
    const auto documento = [&] {
        const PedidoDocumento pedido = renumerado      ? PedidoDocumento::Renumerado
                                       : m_acompanante ? PedidoDocumento::Acompanante
                                                       : PedidoDocumento::Grabar;
        std::shared_ptr<EntradasGrabacion> en = s.Documento(pedido, mEstadoRecepcion);
        if (en && renumerado && m_numeroRenumerado)
            en->g.documento.numero = *m_numeroRenumerado;
        if (en && e.mPreciosFinales) {
            const clsTotales &t = cmd.Totales();
            en->g.documento = PreciosFinales(std::move(en->g.documento),
                                             {t.mPorcentajeRetIB, t.mPorcentajeRetIVA, e.mAlicuotaIVA});
        }
        return en;
    };

    s.LblMsj(QStringLiteral("Actualizando Servidor.."), true);
    bool renumerar = false;
    // A value the field validation refuses, typed or loaded past it: told with the field's message
    // before the document is built, and nothing is saved.
    const QString invalido = s.ValorDeCampoInvalido();
    if (!invalido.isEmpty()) {
        operador.Mensaje(invalido, vbCritical + vbOKOnly, QStringLiteral("Aviso al operador"));
        mHayError = true;
    } else if (std::shared_ptr<EntradasGrabacion> en = documento()) {
        GrabacionVentas &g = en->g;
        const NumeroVenta mostrado = g.documento.numero; // as the header showed it, built with the document
        // A renumbered document is told under the number it was built with.
        if (renumerado)
            mAvisoNumero = mostrado.sucursal + u' ' + mostrado.numero + mostrado.letra;
        m_guardado = g.documento;
        g.operador = &operador;
        if (!g.servicios.mostrarFiltroOCPend)
            g.servicios.mostrarFiltroOCPend = [&operador](FiltroOCPend &filtro) {
                operador.ComprobanteAplicado(filtro);
            };
        const ResultadoGrabacion r = s.Transaccion(g);
        if (r.numeroTomado)
            m_guardado->numero = r.numero; // as the form shows it from now on
        mHayError = !r.grabado;
        if (!s.TrasTransaccion(r))
            mHayError = true;
        renumerar = r.renumerar;
        // Stored under another number than the one shown (the allocation under the books' lock): the
        // operator is told as after a renumbering.
        const NumeroVenta &guardado = r.numero;
        if (!mHayError && mAvisoNumero.isEmpty() && ToziJix2::TextoAEntero(mostrado.numero.trimmed()) != 0 &&
            claveDe(guardado) != claveDe(mostrado))
            mAvisoNumero = guardado.sucursal + u' ' + guardado.numero + guardado.letra;
    } else {
        operador.Mensaje(QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"),
                         vbCritical, QStringLiteral("Atención"));
        mHayError = true;
    }
    s.LblMsj(QStringLiteral(".."), false);

    s.LblDetalle(QString());
    return renumerar && mHayError;
}

void IntentosGrabar::liberaTotales(FormularioGrabar &fo)
{
    s.LiberaTotales(fo);
}

void IntentosGrabar::renumera(ComandoGrabar &cmd)
{
    // The document stored meanwhile under its number takes the next one; the form shows it.
    if (m_guardado) {
        m_numeroRenumerado =
            DocumentoRenumerado(*m_guardado, {gDB_Dll(), ModGlobal::gUnidadNegocio, gEsCpteElectronico})
                .numero;
        cmd.Operador().MuestraNumero(*m_numeroRenumerado);
    }
    mHayError = false;
    m_renumerado = true; // the next block's document tells its number
    cmd.ClavesComprobante();
    ++mIntentos;
}

ResultadoIntentos IntentosGrabar::Intentos(ComandoGrabar &cmd)
{
    FormularioGrabar &fo = cmd.Formulario();
    m_guardado.reset(); // the run's type until a block builds its document
    // 15. The pending supplier credit note of a return.
    if (e.mDevolucionProveedores)
        s.DatosDevolucionProveedores();

    for (;;) {
        // 16. Too many numbers taken by others.
        if (mIntentos > 5) {
            cmd.Operador().Mensaje(QStringLiteral("Se ha detectado la numeracion duplicada!") + CRLF +
                                       QStringLiteral("Cambie la misma y vuelva a intentarlo!"),
                                   vbOKOnly + vbInformation, QStringLiteral("Atención"));
            mHayError = true; // nothing was saved: a caller pressing the key by program stops
            return resultado(SalidaPaso::Cola);
        }
        // 17. A reception's status: looked up now, stored by the save under its own number.
        mEstadoRecepcion.clear();
        if (igualRecortado(tipo(), "REC"))
            mEstadoRecepcion = s.EstadoRecepcion().trimmed();
        // 18. The fiscal maximum.
        if (cmd.MaximoFiscal() == SalidaPaso::Deja)
            return {SalidaPaso::Deja, std::nullopt, false}; // the step set the outcome
        // 19. Forced prices and discounts.
        if (!s.DatosValidos2()) {
            mHayError = true;
            fo.g.mRecordarCliente = false;
            if (e.mProcesando)
                *e.mProcesando = false;
            return {SalidaPaso::Deja, mHayError, true};
        }
        // 20. The save block; 21. the number taken meanwhile: a new one and another attempt.
        if (BloqueGrabacion(cmd)) {
            renumera(cmd);
            continue;
        }
        // 22. The number finally stored.
        if (!mAvisoNumero.isEmpty()) {
            cmd.Operador().Mensaje(QStringLiteral("El numero asignado es: ") + mAvisoNumero,
                                   vbOKOnly + vbInformation, QStringLiteral("Aviso al Operador"));
            mAvisoNumero.clear();
        }
        if (!mHayError && (e.mLanzadoConCpte || e.gAutorizacionNP)) {
            if (e.pAceptar)
                *e.pAceptar = true;
            if (e.pCancelar)
                *e.pCancelar = false;
            s.Form_Unload();
        }
        // 23. A failed save: the card surcharge rows out, the engine released, the tail.
        if (mHayError) {
            s.EliminaRecargoTjt();
            liberaTotales(fo);
            return resultado(SalidaPaso::Cola);
        }
        // The companion document of an "FC-R" or "RM-F".
        const std::optional<DocumentoVenta> companero =
            m_guardado ? DocumentoCompanero(*m_guardado, ModGlobal::gMaderera) : std::nullopt;
        bool generando = e.mGrabandoCpteGenerado && *e.mGrabandoCpteGenerado;
        if (companero && !generando) {
            bool renumerar = false;
            if (cpteAsociado(cmd, *companero, renumerar)) {
                if (renumerar) {
                    renumera(cmd);
                    continue;
                }
                if (mHayError) {
                    liberaTotales(fo);
                    return resultado(SalidaPaso::Cola);
                }
            }
        } else if (generando) {
            *e.mGrabandoCpteGenerado = false;
        }
        break;
    }
    // 24. What follows a save.
    return resultado(seguimiento(cmd));
}

bool IntentosGrabar::cpteAsociado(ComandoGrabar &cmd, const DocumentoVenta &companero, bool &renumerar)
{
    const QString K = companero.aplicado.clave();
    const bool facturaDelRemito = igualRecortado(companero.encabezado.tipoAplicado, "RM");
    const QString pregunta = (facturaDelRemito ? QStringLiteral("Se genera la Factura del Remito ")
                                               : QStringLiteral("Se genera el Remito de la Factura ")) +
                             K + CRLF + QStringLiteral("-Confirma...");
    if (cmd.Operador().Mensaje(pregunta, vbYesNo + vbQuestion, QStringLiteral("Atención!")) != vbYes)
        return false;

    // A refusal of the customer or of a line stops the companion; the first document stays saved.
    auto rechazo = [&] {
        cmd.Operador().Mensaje(QStringLiteral("No se pudo generar el comprobante asociado del ") + K + u'.' +
                                   CRLF + QStringLiteral("El comprobante ") + K +
                                   QStringLiteral(" quedó grabado."),
                               vbOKOnly + vbExclamation, QStringLiteral("Atención!"));
        return false;
    };

    const int imprimir = s.LeeImprimir();
    s.CambiaTipo(companero.encabezado.textoTipo);
    {
        // The form's validation leaves its verdict as the outcome (the first document is saved).
        const bool valido = s.CampoValida(QStringLiteral("CUENTA"));
        mHayError = !valido;
        if (!valido)
            return rechazo();
    }
    // The carrier of a delivery note stored under the key, as the delivery place.
    const QString lugar = TransporteDelRemito(K);
    if (!s.TomaCompanero(companero, lugar))
        return rechazo();
    // No payments for the companion document.
    cmd.mVentaContado = false;
    clsTotales &t = cmd.Totales();
    t.mTotalCobrado = Moneda();
    t.mTienePagos = false;
    s.FijaImprimir(imprimir);

    if (e.mGrabandoCpteGenerado)
        *e.mGrabandoCpteGenerado = true;
    m_acompanante = true;
    renumerar = BloqueGrabacion(cmd);
    m_acompanante = false;
    if (!renumerar && e.mGrabandoCpteGenerado)
        *e.mGrabandoCpteGenerado = false;
    return true;
}

SalidaPaso IntentosGrabar::seguimiento(ComandoGrabar &cmd)
{
    FormularioGrabar &fo = cmd.Formulario();
    const QString tipo = this->tipo();
    const NumeroVenta numero = m_guardado ? m_guardado->numero : NumeroVenta();

    // 1. A saved order note may have been locked.
    if (igualRecortado(tipo, "NP") && !mHayError)
        s.VerificaNPBloqueada();
    // 2. A credit application: registered and printed on screen.
    if (e.mEsSolicitudCredito && *e.mEsSolicitudCredito) {
        const QString id = clave();
        s.GeneraSolicitudCredito(e.mCuotasSolicitudCredito ? *e.mCuotasSolicitudCredito : 0, id, tipo);
        s.GeneraAuxiliarComprobante(tipo, numero.sucursal, numero.numero, numero.letra, 1);
        InformeSolicitudCredito informe;
        informe.TC = tipo;
        informe.IdComprobante = id;
        s.ImprimeInforme(informe);
    }
    // 3. An electronic document is printed here (the save prints the others).
    if (e.mModoFacturaElectronica || gEsCpteElectronico) {
        const QString id = clave();
        if (s.LeeImprimir() == 1) {
            int lineas = int(ToziJix2::TextoAEntero(cfg(QStringLiteral("LineasSeparacionCapitulos"))));
            if (lineas == 0)
                lineas = 3;
            s.LblDetalle(QStringLiteral("Comienzo Rutina Impresion de Comprobante"));
            s.GeneraAuxiliarComprobante(tipo, id.left(4), id.mid(4, 8), id.mid(12, 1), lineas);
            {
                ImpresionElectronica imp;
                imp.TC = tipo;
                imp.SucNroLetra = id;
                imp.Sucursal = id.left(4);
                imp.Numero = id.mid(4, 8);
                imp.Letra = id.mid(12, 1);
                imp.LineasSeparacion = lineas;
                imp.Formulas = QStringList{QString()};
                s.ImprimirComprobante(imp);
            }
            s.LblDetalle(QStringLiteral("Finalizando Impresion de Comprobante"));
        }
    }
    // 4. E-mail.
    s.VerificaMail();
    // 5. Automatic mode: the form closes.
    if (e.gModoAutomatico) {
        s.Inicializa();
        s.Form_Unload();
        mDespues.ocultar = true;
        mDespues.habilitaBarra = true;
        if (e.mProcesando)
            *e.mProcesando = false;
        return SalidaPaso::Deja;
    }
    // 6. The next blank document, once the operator is told which one was stored.
    if (!e.mDivisionPorPresentacion) {
        if (!mHayError)
            cmd.Operador().Grabado(
                AvisoComprobanteGrabado(textoTipo(), numero.sucursal, numero.numero, numero.letra));
        s.Inicializa();
    }
    // 7. Point of sale with a default customer.
    if (const std::optional<bool> valido = s.PuntoDeVenta())
        mHayError = !*valido;
    // 8. The restart after LimiteMemFac documents.
    ++fo.g.mDocumentosGrabados;
    if (fo.g.mDocumentosGrabados == e.LimiteMemFac) {
        mDespues.programa = ToziJix2::CarpetaConBarra(ModGlobal::CarpetaPrograma()) +
                            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        mDespues.argumentos = QStringList{LineaReinicio(e.gLineaDeComando)};
        s.Form_Unload();
    }
    // 9. The engine released.
    liberaTotales(fo);
    return SalidaPaso::Cola;
}

void IntentosGrabar::ColaComun(ComandoGrabar &cmd)
{
    // The command's outcome as it stands at each point (the validation of a customer sets it).
    s.DescargarFormTotales();
    if (e.mNCBonos && !cmd.HayError())
        s.CargarBonosNC();
    if (e.gDebitosPorLote && e.mCuentasDebitosPendientes.isEmpty())
        s.Form_Unload();
    const QString tipo = cmd.TipoBase();
    if ((igualRecortado(tipo, "FP") || igualRecortado(tipo, "FC")) && igualRecortado(lblTCInicial, "NP") &&
        !e.NPP_Cliente.isEmpty() && !e.NPP_IDCpte.isEmpty()) {
        cmd.fijaCampo("CUENTA", e.NPP_Cliente);
        s.CampoValida(QStringLiteral("CUENTA"));
        s.TbrCargaCpte_ButtonClick(4);
    }
    if (!cmd.HayError() && e.gAutorizacionNP) {
        if (e.pAceptar)
            *e.pAceptar = true;
        if (e.pCancelar)
            *e.pCancelar = false;
        s.Form_Unload();
        return;
    }
    if (cmd.HayError() && e.gModoAutomatico) {
        // A refused or failed save is no success for the caller.
        if (e.pAceptar)
            *e.pAceptar = false;
        if (e.pCancelar)
            *e.pCancelar = false;
        s.Form_Unload();
        mDespues.ocultar = true;
        mDespues.habilitaBarra = true;
        if (e.mProcesando)
            *e.mProcesando = false;
        return;
    }
    mDespues.habilitaBarra = true;
}

} // namespace Ventas
