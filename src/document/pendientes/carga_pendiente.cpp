// The ordinary load of a picked pending document: checks and questions, then header state, grid
// layout, the load and the line steps of the articles grid.

#include "document/pendientes/carga_pendiente.h"

#include "db/db_dll.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "document/stock/stock.h"
#include "platform/ado/ado.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/formato.h"

#include <map>
#include <QHash>
#include <vector>

namespace {

// A further per-unit amount of the line, divided like the prices when a line goes to its base unit.
constexpr int ColImporteAdicionalPendiente = 45;

// The whole text of the setting has to match, case aside. Any other text counts as "no match", so
// each caller's default is whatever it does on false.
bool ajustePendiente(const char *clave, const char *valor)
{
    return ModGlobal::Cfg(QString::fromLatin1(clave)).compare(QLatin1String(valor), Qt::CaseInsensitive) == 0;
}

bool tipoEs(const QString &tipo, const char *codigo)
{
    return tipo.trimmed().compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0;
}

bool esNotaCredito(const QString &tipo)
{
    return tipoEs(tipo, "NC") || tipoEs(tipo, "NCFP");
}

// A column the recordset lacks reads as empty text and a Null does too, so the callers need not
// know which columns a query or view returns.
QString textoDe(ADODB::Recordset &rs, const char *campo)
{
    const int i = rs.indiceCampo(QString::fromLatin1(campo));
    return i < 0 ? QString() : rs.Fields(i).Value().textoNoNulo();
}

// A missing column is reported as Null, which lets the callers handle "no such column" and "no
// value" in one test.
Valor valorDe(ADODB::Recordset &rs, const char *campo)
{
    const int i = rs.indiceCampo(QString::fromLatin1(campo));
    return i < 0 ? Valor::Null() : rs.Fields(i).Value();
}

double numeroDe(ADODB::Recordset &rs, const char *campo)
{
    const Valor v = valorDe(rs, campo);
    return v.esNull() || v.esEmpty() ? 0.0 : v.CDbl();
}

// A stored article line of the picked document.
struct LineaGuardadaPendiente {
    QString articulo, sustituto, idunidad, idunidadbase;
    // cantidadUd is the stored CantidadUd; aFacturar is the quantity still to invoice in the
    // line's unit and aFacturarUd its counterpart used for weighable articles.
    double cantidadUd = 0, aFacturar = 0, aFacturarUd = 0;
};

// The sequence of a line as the loader keeps it in column 98 and as the tables store it.
QString claveSecuencia(const QString &texto)
{
    // Going through a number makes "003" and " 3 " the same key. Empty text stays empty, which
    // means "no sequence" and must not be confused with sequence 0.
    const QString t = texto.trimmed();
    return t.isEmpty() ? QString() : Regional::textoDouble(Valor::Val(t));
}

// Clears the loading mark however the load ends.
struct MarcaCargaPendiente {
    // The destructor runs on a normal end, on an early return and when an error passes through.
    // The area is held by reference and must outlive this object.
    AreaLineas &area;
    ~MarcaCargaPendiente() { area.mCargaAutomatica = false; }
};

} // namespace

// What decide finds out and aplica carries out. Keeping the two apart means that a refused
// document leaves the grids and header fields as they were, since decide only records its wishes
// here.
struct CargaPendiente::Decision {
    // A working copy of the request. decide may replace it with a work order, so later steps must
    // read the document from here and not from the caller's argument.
    DocumentoACargar doc;
    QString formTipo;
    BanderasCargaPendiente b;
    // Shared because the host receives it through FijaCabecera, and replaced when the loader hands
    // back a header of its own.
    std::shared_ptr<ADODB::Recordset> cabecera;
    EstadoCargaPendiente estado;
    // Left empty when the document type has no say in the matter; the area then keeps the lock it
    // already had.
    std::optional<bool> lineasBloqueadas; // mBloqueaLineasOrigen
    bool soloLineasOrigen = false;        // mSoloLineasOrigen set
    std::optional<std::int16_t> idRepartoRM;
    bool remito = false, notaPedido = false;
    bool rmReparto = false; // the remito's delivery-run check runs after its applied fields
    QString cuentaNP;       // CUENTA for an order note in the legal currency
    // convertir has a meaning only when monedaLegal is false. Both false means a foreign-currency
    // order whose conversion the user declined.
    bool convertir = false, monedaLegal = true;
    QString whrTareas;
    bool conTareas = false;
};

CargaPendiente::CargaPendiente(AnfitrionCargaPendiente &anfitrion, ClsCmnCptes &cmn,
                               ModGlobal::TrampaErrores *trampa)
    : m_anfitrion(anfitrion), m_cmn(cmn), m_trampa(trampa)
{
}

// Answers whether the following steps may go on. Without a trap an error leaves through the
// caller; with one, the trap runs the action and afterwards tells whether the load was abandoned.
bool CargaPendiente::paso(const std::function<void()> &accion)
{
    if (!m_trampa) {
        accion();
        return true;
    }
    m_trampa->paso(accion);
    return !m_trampa->abandonada();
}

// Every refusal with a message goes through here, so that saving is enabled again once the user
// has read it.
void CargaPendiente::rechaza(const QString &texto, const QString &titulo, int icono)
{
    Dialogos::MsgBox(texto, vbOKOnly + icono, titulo);
    m_anfitrion.GrabarEnabled(true);
}

CargaPendiente::Resultado CargaPendiente::Cargar(const DocumentoACargar &documento)
{
    // The header is looked up first, then decide asks and checks, and aplica runs only on
    // acceptance. A missing header is reported by the result alone, without a message.
    Decision d;
    d.doc = documento;
    d.doc.TC = documento.TC.trimmed();
    d.b = m_anfitrion.Banderas();
    d.formTipo = m_anfitrion.FNTC();
    d.cabecera = std::make_shared<ADODB::Recordset>();
    {
        QString sql = QStringLiteral(
            "SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ? AND TC = ?");
        // The complement is bound as a number taken from its text, so an empty text looks for
        // complement 0.
        gDB_Dll().AbrirRecordsetConParametros(sql, *d.cabecera,
                                              {Valor(d.doc.IdComprobante.trimmed()),
                                               Valor(qint64(Valor::Val(d.doc.IdComplemento))),
                                               Valor(d.doc.TC)});
    }
    if (d.cabecera->State() != ADODB::adStateOpen || d.cabecera->Eof())
        return Resultado::SinCabecera;
    if (!decide(d))
        return Resultado::Rechazado;
    aplica(d);
    return Resultado::Cargado;
}

bool CargaPendiente::decide(Decision &d)
{
    ADODB::Recordset &rs = *d.cabecera;
    // This check comes before the others, so an annulled document is refused without any question
    // being asked.
    const Valor anulada = valorDe(rs, "anulada");
    if (!anulada.esNull() && !anulada.esEmpty() && anulada.CBool()) {
        rechaza(QStringLiteral("El Comprobante seleccionado fue anulado previamente!!!!"),
                QStringLiteral("Aviso al Operador!!!"), vbCritical);
        return false;
    }
    // The destination unit is taken over only when the document's account is the one the host
    // gives as mCuentaCtroDist.
    const QString unegocio = textoDe(rs, "UNegocio");
    if (!unegocio.isEmpty() && textoDe(rs, "Cuenta").compare(d.b.mCuentaCtroDist, Qt::CaseInsensitive) == 0)
        d.estado.gUnegocioDestino = unegocio;
    const QString transporte = textoDe(rs, "transporte_nombre");
    // Two fields in one text: the name is padded with blanks to 100 characters so that the address
    // begins at offset 100. A name of 30 characters gets 70 blanks.
    if (!transporte.isEmpty())
        d.estado.mDatosTransporte = ToziJix2::CortaTexto(transporte, 100).leftJustified(100, u' ') +
                                    ToziJix2::CortaTexto(textoDe(rs, "transporte_domicilio"), 100);

    // The sign of this total decides below whether a delivery note or order suits an ordinary
    // document or a credit note. A Null total counts as 0 and passes both sign tests.
    const Valor importe = valorDe(rs, "Importe");
    const double total = importe.esNull() || importe.esEmpty() ? 0.0 : importe.CDbl();
    const QString tipo = d.doc.TC;
    if (tipoEs(tipo, "OT")) {
        const bool bloquea = ajustePendiente("ModificaFaturaDeOT", "NO");
        // The same answer locks the lines and the header, in contrast to the order note below,
        // where the header stays open.
        d.lineasBloqueadas = bloquea;
        d.estado.mEncabezadoBloqueado = bloquea;
    } else if (tipoEs(tipo, "PR")) {
        // Only a stored false refuses the quote, and only with the setting at "NO". A Null or
        // empty mark passes as if there were no approval to wait for.
        const Valor aprobado = valorDe(rs, "APROBADO");
        if (!aprobado.esNull() && !aprobado.esEmpty() && !aprobado.CBool() &&
            ajustePendiente("NPSinAprobar", "NO")) {
            rechaza(QStringLiteral("El Comprobante seleccionado no fue aprobado!!!!"),
                    QStringLiteral("Aviso al Operador!!!"), vbCritical);
            return false;
        }
        // The latest work order that contains the quote is offered.
        ADODB::Recordset ot;
        // Annulled work orders are left out. With several orders on the same date the highest
        // identifier comes first, and only the first row is read.
        QString sql =
            QStringLiteral("SELECT IDCOMPROBANTE, IDCOMPLEMENTO FROM V_MV_CPTE WHERE TCORIGEN = ? AND "
                           "COMPROBANTEORIGEN = ? AND TC = 'OT' AND ANULADA = 0 "
                           "ORDER BY FECHA DESC, IDCOMPROBANTE DESC");
        gDB_Dll().AbrirRecordsetConParametros(sql, ot, {Valor(tipo), Valor(d.doc.IdComprobante.trimmed())});
        if (ot.State() == ADODB::adStateOpen && !ot.Eof()) {
            const QString idOT = textoDe(ot, "IDCOMPROBANTE").trimmed();
            const QString pregunta =
                QStringLiteral("El Presupuesto Seleccionado ( ") + d.doc.IdComprobante.trimmed() +
                QStringLiteral(" ) está incluido en la Orden de Trabajo ( ") + idOT +
                QStringLiteral(") ¿Desea Realizar la Factura en base a la Orden de Trabajo ?");
            // On yes, the request itself is switched to the work order. The task filter at the end
            // of decide looks at d.doc.TC, so it then applies to a quote replaced in this way too.
            if (Dialogos::MsgBox(pregunta, vbYesNo + vbQuestion, QStringLiteral("Aviso al operador")) ==
                vbYes) {
                d.doc.TC = QStringLiteral("OT");
                d.doc.IdComprobante = textoDe(ot, "IDCOMPROBANTE");
                d.doc.IdComplemento = textoDe(ot, "IDCOMPLEMENTO");
            }
        }
        gDB_Dll().CierraRecordset(ot);
    } else if (tipoEs(tipo, "RM")) {
        d.remito = true;
        // Loading into another delivery note never locks the lines here, whatever the setting
        // says.
        const bool bloquea = ajustePendiente("ModificaFaturaDeRemito", "NO") && !tipoEs(d.formTipo, "RM");
        d.lineasBloqueadas = bloquea;
        d.estado.mEncabezadoBloqueado = bloquea;
        d.rmReparto = !tipoEs(d.formTipo, "RM");
        // The two sign checks mirror each other: an ordinary document refuses -100 and accepts
        // 100, a credit note does the reverse, and 0 passes both.
        if (!esNotaCredito(d.formTipo) && total < 0) {
            rechaza(QStringLiteral(
                        "Para procesar un Remito con total en negativo debe generar una Nota de Credito"),
                    QStringLiteral("Aviso al Operador"), vbInformation);
            return false;
        }
        if (esNotaCredito(d.formTipo) && total > 0) {
            rechaza(
                QStringLiteral("Solamente puede hacer Nota de Credito por Remitos generados por Devolucion "
                               "(Totales en negativo)"),
                QStringLiteral("Aviso al Operador"), vbInformation);
            return false;
        }
        if (esNotaCredito(d.formTipo) && total < 0) {
            // A credit note over a return note overrides the lock chosen from the setting. The
            // value goes to the host's IdRepartoRM in aplica, from where the loader receives it.
            d.idRepartoRM = std::int16_t(-99);
            d.lineasBloqueadas = true;
            d.soloLineasOrigen = true;
        }
    } else if (tipoEs(tipo, "NP")) {
        d.notaPedido = true;
        // Order notes follow the same setting as delivery notes, but without the exception for the
        // form's own type.
        d.lineasBloqueadas = ajustePendiente("ModificaFaturaDeRemito", "NO");
        d.estado.mEncabezadoBloqueado = false;
        if (!esNotaCredito(d.formTipo) && total < 0) {
            rechaza(QStringLiteral(
                        "Para procesar un Pedido con total en negativo debe generar una Nota de Credito"),
                    QStringLiteral("Aviso al Operador"), vbInformation);
            return false;
        }
        const bool preparadas = ajustePendiente("FacturaNPPreparadas", "SI");
        // The answer is kept in the state because aplica reads it again to decide whether prepared
        // quantities and lots are written to the grid.
        d.estado.mFacturaNPPreparadas = preparadas;
        if (!tipoEs(d.formTipo, "NP") && preparadas) {
            d.soloLineasOrigen = true;
            ADODB::Recordset prep;
            // One row is enough to go on: an article of the order with a quantity left to invoice
            // that also appears in a finished preparation.
            QString sql = QStringLiteral(
                "SELECT v_mv_cpteinsumos.idarticulo, v_mv_cpteinsumos.cantidadafacturar FROM "
                "v_mv_cpteinsumos "
                "INNER JOIN mv_preparacion_detalles ON v_mv_cpteinsumos.tc = mv_preparacion_detalles.tc AND "
                "v_mv_cpteinsumos.idcomprobante = mv_preparacion_detalles.idcomprobante AND "
                "v_mv_cpteinsumos.IdArticulo = mv_preparacion_detalles.IdArticulo "
                "INNER JOIN mv_preparacion ON mv_preparacion_detalles.idpreparacion = "
                "mv_preparacion.idpreparacion "
                "AND mv_preparacion.fecha_finalizacion IS NOT NULL "
                "WHERE v_mv_cpteinsumos.cantidadafacturar > 0 AND v_mv_cpteinsumos.TC = ? AND "
                "v_mv_cpteinsumos.idcomprobante = ?");
            gDB_Dll().AbrirRecordsetConParametros(sql, prep,
                                                  {Valor(tipo), Valor(d.doc.IdComprobante.trimmed())});
            const bool hay = prep.State() == ADODB::adStateOpen && !prep.Eof();
            // The recordset is closed before the refusal is shown, so no query stays open while
            // the message box waits.
            gDB_Dll().CierraRecordset(prep);
            if (!hay) {
                rechaza(
                    QStringLiteral("No puede Facturar esta nota de Pedido\r\nDebe ser preparada previamente"),
                    QStringLiteral("Imposible Facturar NP"), vbCritical);
                return false;
            }
        }
        const Valor moneda = valorDe(rs, "Moneda");
        // Null, empty and "1" all count as the legal currency, and no question is asked. Any other
        // code leads to the conversion question.
        if (moneda.esNull() || moneda.esEmpty() || moneda.textoNoNulo().trimmed() == u"1") {
            d.cuentaNP = textoDe(rs, "Cuenta");
        } else {
            const Valor cotizacion = valorDe(rs, "Cotizacion");
            const QString textoCotizacion = cotizacion.esNull() || cotizacion.esEmpty()
                                                ? QString()
                                                : Regional::textoDouble(cotizacion.CDbl());
            d.monedaLegal = false;
            // A "no" does not refuse the document. It is loaded without selecting the legal
            // currency, and the order's account is not written by aplica either.
            d.convertir = Dialogos::MsgBox(
                              QStringLiteral("El comprobante seleccionado fue cargado en la moneda ") +
                                  moneda.textoNoNulo() + QStringLiteral(" Cotizacion: ") + textoCotizacion +
                                  QStringLiteral("\r\n¿Desea realizar la conversión a la moneda de "
                                                 "curso legal ?"),
                              vbYesNo + vbQuestion, QStringLiteral("Atención")) == vbYes;
        }
    }
    if (!d.notaPedido && tipoEs(d.doc.TC, "OT") && ajustePendiente("OTFacturaTareasParciales", "SI")) {
        const std::optional<QString> filtro =
            m_anfitrion.ObtieneFiltroTareasOT(d.doc.TC, d.doc.IdComprobante);
        // No filter at all means the choice of tasks was not made: the load is refused without a
        // message, and saving is enabled again.
        if (!filtro) {
            m_anfitrion.GrabarEnabled(true);
            return false;
        }
        d.conTareas = true;
        // An empty filter becomes a condition on ID 0 and is not passed on as "", because empty
        // text is what the loader gets when no task filter applies.
        d.whrTareas = filtro->isEmpty() ? QStringLiteral(" and ID = 0 ") : *filtro;
    }
    return true;
}

void CargaPendiente::aplica(Decision &d)
{
    // The order matters: locks and flags first, then the grid layout, the load, the corrections to
    // the loaded lines, and last the header and applied fields, which read what the load left
    // behind.
    AreaLineas &area = m_anfitrion.Lineas();
    if (d.lineasBloqueadas)
        area.mLineasBloqueadas = *d.lineasBloqueadas;
    if (d.remito) {
        const QString id = d.doc.IdComprobante;
        // "000100000010B" is cut into "0001", "00000010" and "B".
        const QString suc = id.mid(0, 4), nro = id.mid(4, 8), letra = id.mid(12, 1);
        // When an existing delivery note is being modified, its identifier becomes the document's
        // own number and the applied fields are emptied, since it does not apply itself. Otherwise
        // it is the applied document.
        if (d.b.mModificacionRemitos) {
            m_anfitrion.FijaCampo(QStringLiteral("SUCURSAL"), suc);
            m_anfitrion.FijaCampo(QStringLiteral("NUMERO"), nro);
            m_anfitrion.FijaCampo(QStringLiteral("LETRA"), letra);
            for (const char *c : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"})
                m_anfitrion.FijaCampo(QString::fromLatin1(c), QString());
        } else {
            m_anfitrion.FijaCampo(QStringLiteral("AP_SUCURSAL"), suc);
            m_anfitrion.FijaCampo(QStringLiteral("AP_NUMERO"), nro);
            m_anfitrion.FijaCampo(QStringLiteral("AP_LETRA"), letra);
        }
        // The host is asked only when the form is not a delivery note itself. A yes locks the
        // lines even if the setting left them open.
        if (d.rmReparto && m_anfitrion.RepartoPorRemito()) {
            d.estado.mDesdeRemitoReparto = true;
            d.estado.mRepartoPorRemito = true;
            d.estado.ChkRepartoFijo = true;
            area.mLineasBloqueadas = true;
        } else {
            m_anfitrion.DetalleAplicacion();
        }
    }
    if (d.remito && d.b.mRemitosReparto) {
        d.estado.mDesdeRemitoReparto = true;
        d.estado.ChkRepartoFijo = true;
        d.estado.ChkRepartoVisible = true;
    }
    // Tested after both blocks above, as either of them can set the flag.
    if (d.estado.mDesdeRemitoReparto)
        area.mCpteDeReparto = true;
    // These marks are only switched on here. A document that does not need them leaves the area's
    // earlier value in place.
    if (d.soloLineasOrigen)
        area.mDetalleBloqueado = true;
    if (d.idRepartoRM)
        m_anfitrion.IdRepartoRM() = *d.idRepartoRM;
    // Passed on once the delivery-run blocks have added their flags; a change to d.estado after
    // this call would not reach the host.
    m_anfitrion.AplicaEstado(d.estado);

    // Declared before the grids are laid out, so the loading mark is cleared on every way out from
    // here on.
    MarcaCargaPendiente marca{area};
    m_anfitrion.IniciaGrillas(d.formTipo);
    // Comes after the value from decide and therefore wins over it. Both must be in place before
    // the loader's arguments are filled below.
    if (d.b.mDevolucionEnComodato)
        m_anfitrion.IdRepartoRM() = -98;
    // The account is set and validated before the load, and so is the switch to the legal
    // currency, so that the lines arrive in a form that already has its customer or its currency.
    if (d.notaPedido && d.monedaLegal) {
        m_anfitrion.FijaCampo(QStringLiteral("CUENTA"), d.cuentaNP);
        m_anfitrion.ValidaCampo(QStringLiteral("CUENTA"));
    } else if (d.notaPedido && d.convertir) {
        m_anfitrion.SeleccionaMonedaLegal();
    }
    ClsCmnCptes::ArgumentosCarga a;
    a.TC = d.doc.TC;
    a.SucNroLetra = d.doc.IdComprobante;
    a.IdComplemento = QString::number(qint64(Valor::Val(d.doc.IdComplemento)));
    // The loader works straight on the area's grids through these pointers.
    a.MSFlexGrid1 = &area.MSFlexGrid1;
    a.MSFlexGrid2 = &area.MSFlexGrid2;
    a.MSFlexGrid3 = &area.MSFlexGrid3;
    a.LrcsCpte = std::make_shared<ADODB::Recordset>();
    a.IdRepartoRM = m_anfitrion.IdRepartoRM();
    a.ConvertirMoneda = d.convertir;
    a.WhrTareas = d.conTareas ? d.whrTareas : QString();
    a.CpteDestino = d.formTipo;
    a.LetraDestino = m_anfitrion.Campo(QStringLiteral("LETRA"));
    m_cmn.AsignarDatosComprobante(a);
    // The loader can change this number, so it is copied back; encabezado later reads it from the
    // host to fill the delivery-run field.
    m_anfitrion.IdRepartoRM() = a.IdRepartoRM;
    // An open header from the loader takes the place of the one read in Cargar. After a quote was
    // exchanged for its work order, the earlier recordset still holds the quote.
    if (a.LrcsCpte && a.LrcsCpte->State() == ADODB::adStateOpen) {
        d.cabecera = a.LrcsCpte;
    }
    if (d.notaPedido && d.convertir)
        m_anfitrion.MonedaConvertida();
    if (!d.notaPedido && d.cabecera->State() == ADODB::adStateOpen && !d.cabecera->Eof())
        m_anfitrion.FijaCampo(QStringLiteral("recomendado_por"),
                              textoDe(*d.cabecera, "recomendado_por").trimmed());
    m_anfitrion.FijaCabecera(d.cabecera);

    // Marks the cell changes that follow as part of a load. It is lowered again before the header
    // steps, and by marca if the lots step ends the load early.
    area.mCargaAutomatica = true;
    if (d.notaPedido)
        lineasNotaPedido(d);
    m_anfitrion.FijaLblTC(d.doc.TC);
    if (d.notaPedido && d.estado.mFacturaNPPreparadas.value_or(false)) {
        // Quantities go first, then lots. If the lots step is abandoned the method returns at
        // once: the certificate, the header, the applied fields and the stock are not handled.
        cantidadesPreparadas(d);
        if (!paso([&] { lotesPreparados(d); }))
            return;
    }
    // Runs after the other line steps because it overwrites the quantity of every article line.
    if (!d.b.mCertificadoAvance.isEmpty())
        cantidadesCertificado(d);
    m_anfitrion.FijaCargaDesdePendientes(true);
    m_anfitrion.Sincroniza();
    area.mCargaAutomatica = false;
    // The header copy comes before the applied fields, which would otherwise be written first and
    // could be overwritten. The stock step is last and is not run under the trap.
    encabezado(d);
    aplicado(d);
    stockDeLineas();
}

// Writes the lot and serial numbers of the finished preparations onto the grid lines, one
// preparation row after the other. Rows of the same article all go to that article's first line.
void CargaPendiente::lotesPreparados(Decision &d)
{
    ADODB::Recordset rs;
    QString sql = QStringLiteral(
        "SELECT MV_PREPARACION_DETALLES.idarticulo, MV_PREPARACION_DETALLES.nroserie, "
        "MV_PREPARACION_DETALLES.nrolote FROM MV_PREPARACION_DETALLES INNER JOIN MV_PREPARACION ON "
        "MV_PREPARACION_DETALLES.idpreparacion = MV_PREPARACION.idpreparacion WHERE "
        "MV_PREPARACION_DETALLES.TC = ? AND MV_PREPARACION_DETALLES.idcomprobante = ? AND "
        "MV_PREPARACION.fecha_finalizacion IS NOT NULL");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(d.doc.TC), Valor(d.doc.IdComprobante.trimmed())});
    GrillaFlex &g = m_anfitrion.Lineas().MSFlexGrid2;
    const int filas = g.Rows();
    // Each value is appended whole to a blank cell and without its first character to one that holds
    // something already.
    const auto agrega = [&g](int r, int columna, const QString &valor) {
        const QString actual = g.TextMatrix(r, columna);
        g.setTextMatrix(r, columna, actual.trimmed().isEmpty() ? actual + valor : actual + valor.mid(1));
    };
    // The first line of each article key (compared without case); the codes do not change here.
    // The search of each preparation row leaves the grid on the last row it looked at: the line
    // found, or the last line when none matches.
    QHash<QString, int> primera;
    // Counting down lets a lower row overwrite a higher one: with the same article in rows 5 and
    // 2, row 2 remains. Row 0 is the heading and is left out.
    for (int r = filas - 1; r >= 1; --r)
        primera.insert(
            ToziJix2::CodigoFormateado(g.TextMatrix(r, ColArticulo::Codigo), ToziJix2::AnchoCodigoArticulo)
                .toCaseFolded(),
            r);
    while (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        // With nothing but the heading row there is no line to write to or to leave the cursor on.
        if (filas > 1) {
            const auto hallada = primera.constFind(
                ToziJix2::CodigoFormateado(textoDe(rs, "idarticulo"), ToziJix2::AnchoCodigoArticulo)
                    .toCaseFolded());
            if (hallada == primera.constEnd()) {
                g.setRow(filas - 1);
            } else {
                const int r = *hallada;
                g.setRow(r);
                agrega(r, ColArticulo::NroLote, textoDe(rs, "nrolote"));
                agrega(r, ColArticulo::NroSerie, textoDe(rs, "nroserie"));
            }
        }
        rs.MoveNext();
    }
    gDB_Dll().CierraRecordset(rs);
}

void CargaPendiente::encabezado(Decision &d)
{
    const QString tipo = d.doc.TC;
    // A delivery-run number of 0 means there is none, and the field is then not touched.
    if (!paso([&] {
            const std::int16_t reparto = m_anfitrion.IdRepartoRM();
            if (d.b.mPideNroReparto && reparto != 0)
                m_anfitrion.FijaNroReparto(reparto);
        }))
        return;
    // Types outside this list keep the form's header as it is; aplicado still runs for them.
    bool copia = false;
    for (const char *t : {"RM", "NP", "OT", "FP", "PR", "FC"})
        copia = copia || tipoEs(tipo, t);
    if (!copia)
        return;
    ADODB::Recordset &rs = *d.cabecera;
    if (!paso([&] { m_anfitrion.AsignaDatosEncabezadoCpte(rs); }))
        return;
    // The source document is added to the concept text as type, identifier and date. A document
    // without a date gets empty brackets.
    paso([&] {
        const Valor fecha = valorDe(rs, "fecha");
        const QString textoFecha =
            fecha.esNull() || fecha.esEmpty() ? QString() : Regional::textoFecha(fecha.CDate());
        m_anfitrion.FijaCampo(QStringLiteral("CONCEPTO"),
                              m_anfitrion.Campo(QStringLiteral("CONCEPTO")).trimmed() + tipo + u' ' +
                                  textoDe(rs, "IdComprobante") + QStringLiteral(" (") + textoFecha + u')');
    });
}

void CargaPendiente::aplicado(Decision &d)
{
    // encabezado returns nothing, so the trap itself is asked here whether the load was given up
    // there.
    if (m_trampa && m_trampa->abandonada())
        return;
    const QString tipo = d.doc.TC;
    const QString id = d.doc.IdComprobante;
    // Unlike the block in aplica, this one serves all types and also counts the modification of
    // orders. It runs after the header copy, so these number fields are the ones that remain.
    if (!paso([&] {
            const QString suc = id.mid(0, 4), nro = id.mid(4, 8), letra = id.mid(12, 1);
            if (d.b.mModificacionPedidos || d.b.mModificacionRemitos) {
                m_anfitrion.FijaCampo(QStringLiteral("SUCURSAL"), suc);
                m_anfitrion.FijaCampo(QStringLiteral("NUMERO"), nro);
                m_anfitrion.FijaCampo(QStringLiteral("LETRA"), letra);
                for (const char *c : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"})
                    m_anfitrion.FijaCampo(QString::fromLatin1(c), QString());
            } else {
                m_anfitrion.FijaCampo(QStringLiteral("AP_SUCURSAL"), suc);
                m_anfitrion.FijaCampo(QStringLiteral("AP_NUMERO"), nro);
                m_anfitrion.FijaCampo(QStringLiteral("AP_LETRA"), letra);
            }
            m_anfitrion.FijaLblTC(tipo);
        }))
        return;
    if (!paso([&] {
            // An invoice made from an "FP" document starts with all three exemptions at 0,
            // whatever the stored header says.
            if (tipoEs(tipo, "FP") && tipoEs(d.formTipo, "FC")) {
                m_anfitrion.FijaExentos(0, 0, 0);
                return;
            }
            ADODB::Recordset &rs = *d.cabecera;
            // A missing column, a Null and an empty value all give 0.
            const auto marca = [&rs](const char *campo) {
                const Valor v = valorDe(rs, campo);
                return !v.esNull() && !v.esEmpty() && v.CBool() ? 1 : 0;
            };
            m_anfitrion.FijaExentos(marca("ExentoIvaArticulos"), marca("ExentoIvaServicios"),
                                    marca("ExentoIvaotros"));
        }))
        return;
    if (!paso([&] { m_anfitrion.DetalleOn(true); }))
        return;
    // The price comparison comes last, when the lines, header and applied fields are in place, and
    // covers only these four types.
    if (tipoEs(tipo, "RM") || tipoEs(tipo, "NP") || tipoEs(tipo, "OT") || tipoEs(tipo, "FP"))
        paso([&] { m_anfitrion.VerificaDiferenciasPrecios(); });
}

namespace {

// The stored article lines of the picked document, read once: by sequence and, for a line the
// loader gave no sequence, the first of its article.
struct LineasGuardadasPendiente {
    // Both maps are filled with emplace, which keeps the first entry of a key. Rows arrive ordered
    // by sequence, so an article in sequences 1 and 4 is represented in porArticulo by sequence 1.
    std::map<QString, LineaGuardadaPendiente> porSecuencia;
    std::map<QString, LineaGuardadaPendiente> porArticulo;
    std::map<QString, QString> umcb4;

    void leer(const QString &tc, const QString &id)
    {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT SECUENCIA, IDARTICULO, SUSTITUTO_DE, CantidadUd, IdUnidad, "
                                     "IdUnidadBase, CANTIDADAFACTURAR, "
                                     "CANTIDADAFACTURARUD FROM V_MV_CPTEINSUMOS WHERE TC = ? AND "
                                     "IDCOMPROBANTE = ? ORDER BY SECUENCIA");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(tc), Valor(id.trimmed())});
        while (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            LineaGuardadaPendiente l;
            l.articulo = textoDe(rs, "IDARTICULO").trimmed();
            l.sustituto = textoDe(rs, "SUSTITUTO_DE").trimmed();
            l.idunidad = textoDe(rs, "IdUnidad").trimmed();
            l.idunidadbase = textoDe(rs, "IdUnidadBase").trimmed();
            l.cantidadUd = numeroDe(rs, "CantidadUd");
            l.aFacturar = numeroDe(rs, "CANTIDADAFACTURAR");
            l.aFacturarUd = numeroDe(rs, "CANTIDADAFACTURARUD");
            const QString s = claveSecuencia(textoDe(rs, "SECUENCIA"));
            // A line without a sequence can be reached by its article alone.
            if (!s.isEmpty())
                porSecuencia.emplace(s, l);
            porArticulo.emplace(l.articulo, l);
            rs.MoveNext();
        }
        gDB_Dll().CierraRecordset(rs);
        ADODB::Recordset ar;
        // One query brings the UMCB4 value of all the document's articles, which spares a query
        // for each grid line.
        QString sqlArt = QStringLiteral(
            "SELECT IDARTICULO, UMCB4 FROM V_MA_ARTICULOS WHERE IDARTICULO IN (SELECT IDARTICULO FROM "
            "V_MV_CPTEINSUMOS WHERE TC = ? AND IDCOMPROBANTE = ?)");
        gDB_Dll().AbrirRecordsetConParametros(sqlArt, ar, {Valor(tc), Valor(id.trimmed())});
        while (ar.State() == ADODB::adStateOpen && !ar.Eof()) {
            umcb4.emplace(textoDe(ar, "IDARTICULO").trimmed(), textoDe(ar, "UMCB4"));
            ar.MoveNext();
        }
        gDB_Dll().CierraRecordset(ar);
    }

    // The sequence decides first, and the article code is the fallback when the sequence is
    // missing or unknown. The result points into the maps: it is null when nothing matches and
    // lasts as long as this object does.
    const LineaGuardadaPendiente *de(const GrillaFlex &g, int r) const
    {
        const QString s = claveSecuencia(g.TextMatrix(r, ColArticulo::SecuenciaOrigen));
        if (!s.isEmpty()) {
            auto it = porSecuencia.find(s);
            if (it != porSecuencia.end())
                return &it->second;
        }
        auto it = porArticulo.find(g.TextMatrix(r, ColArticulo::Codigo).trimmed());
        return it == porArticulo.end() ? nullptr : &it->second;
    }
};

// Rows with a blank code carry no article, and the line steps pass over them.
bool filaConArticulo(const GrillaFlex &g, int r)
{
    return !g.TextMatrix(r, ColArticulo::Codigo).trimmed().isEmpty();
}

} // namespace

void CargaPendiente::lineasNotaPedido(Decision &d)
{
    LineasGuardadasPendiente guardadas;
    guardadas.leer(d.doc.TC, d.doc.IdComprobante);
    GrillaFlex &g = m_anfitrion.Lineas().MSFlexGrid2;
    const QString deposito = m_anfitrion.Campo(QStringLiteral("IdDeposito"));
    const int filas = g.Rows();
    for (int r = 1; r < filas; ++r) {
        if (!filaConArticulo(g, r))
            continue;
        const QString codigo = g.TextMatrix(r, ColArticulo::Codigo).trimmed();
        const LineaGuardadaPendiente *l = guardadas.de(g, r);
        // A line that replaced another article is entered again through the host. The package unit
        // is written afterwards, so the value from the article table is the one that stays.
        if (l && !l->sustituto.isEmpty())
            m_anfitrion.IngresaArticulo(r, g.TextMatrix(r, ColArticulo::Codigo));
        auto u = guardadas.umcb4.find(codigo);
        g.setTextMatrix(r, ColArticulo::UnidadBulto, u == guardadas.umcb4.end() ? QString() : u->second);
        if (d.b.mNoFacturaSinStock) {
            // The codes in their stored forms.
            const std::optional<double> stock = m_anfitrion.ControlStock(
                ToziJix2::CodigoFormateado(deposito),
                ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo),
                ToziJix2::CodigoFormateado(g.TextMatrix(r, ColArticulo::UnidadBase)));
            // No answer from the host leaves the stock cell as the loader filled it; it is not the
            // same as a stock of 0.
            if (stock)
                g.setNumero(r, ColArticulo::StockDisponible, *stock);
        }
    }
}

void CargaPendiente::stockDeLineas()
{
    // The host's own stock lookup is handed over as a function, so the shared stock code needs to
    // know nothing about the form.
    Stock::StockDeLineasTraidas(m_anfitrion.Lineas().MSFlexGrid2,
                                m_anfitrion.Campo(QStringLiteral("IdDeposito")),
                                [this](const QString &d, const QString &a, const QString &u) {
                                    return m_anfitrion.ControlStock(d, a, u);
                                });
}

// Replaces the loaded quantities with those still to invoice, and turns weighable lines over to
// their base unit.
void CargaPendiente::cantidadesPreparadas(Decision &d)
{
    LineasGuardadasPendiente guardadas;
    guardadas.leer(d.doc.TC, d.doc.IdComprobante);
    GrillaFlex &g = m_anfitrion.Lineas().MSFlexGrid2;
    const int filas = g.Rows();
    for (int r = 1; r < filas; ++r) {
        if (!filaConArticulo(g, r))
            continue;
        const LineaGuardadaPendiente *l = guardadas.de(g, r);
        if (!l)
            continue;
        const double q = l->aFacturar;
        // A line with nothing left stays in the grid with both quantities at 0. Leaving here also
        // keeps q from being a zero divisor below.
        if (q == 0) {
            g.setTextMatrix(r, ColArticulo::Cantidad, QStringLiteral("0"));
            g.setTextMatrix(r, ColArticulo::CantidadConsulta, QStringLiteral("0"));
            continue;
        }
        g.setNumero(r, ColArticulo::Cantidad, q);
        // Articles that are not weighable are finished once their quantity is set; unit and prices
        // stay as loaded.
        if (ToziJix2::TextoAEntero(g.TextMatrix(r, ColArticulo::Pesable)) == 0)
            continue;
        const double qb = l->aFacturarUd;
        // Both quantities must be non-zero and of the same sign, otherwise no conversion is
        // possible. With q = 2 and qb = 25 the ratio is 12.5 and the line is converted.
        if (!(qb / q > 0))
            continue;
        g.setNumero(r, ColArticulo::Cantidad, qb);
        g.setTextMatrix(r, ColArticulo::Unidad, g.TextMatrix(r, ColArticulo::UnidadBase));
        double factor = qb / q;
        // For packages stored in kilograms the divisor is the line's stored CantidadUd and not the
        // ratio, and the number of packages is kept in its own column. With q = 2, Bultos shows 2
        // while the quantity shows 25.
        if (l->idunidad.compare(ModGlobal::gUnidadMedidaBL.trimmed(), Qt::CaseInsensitive) == 0 &&
            l->idunidadbase.compare(ModGlobal::gUnidadMedidaKG.trimmed(), Qt::CaseInsensitive) == 0) {
            factor = l->cantidadUd;
            g.setNumero(r, ColArticulo::Bultos, q);
        }
        // Read back from the unit cell, which now holds the base unit, so unit, base unit and
        // loaded unit all agree from here on.
        const QString base = g.TextMatrix(r, ColArticulo::Unidad);
        g.setTextMatrix(r, ColArticulo::UnidadBase, base);
        g.setNumero(r, ColArticulo::CantidadConsulta, qb);
        // The quantity is already in the base unit, so the coefficient becomes a multiplication by
        // 1 and the equivalent quantity equals the quantity.
        g.setTextMatrix(r, ColArticulo::Coeficiente, QStringLiteral("1"));
        g.setNumero(r, ColArticulo::CantidadEquiv, qb);
        g.setTextMatrix(r, ColArticulo::TipoCoeficiente, QStringLiteral("*"));
        g.setTextMatrix(r, ColArticulo::UnidadCargada, base);
        // A price of 1000 per package with a factor of 12.5 becomes 80 per base unit. A factor of
        // 0 can come only from a stored CantidadUd of 0; the amounts then stay undivided.
        if (factor != 0)
            for (int c : {ColArticulo::Costo, ColArticulo::PrecioLista, ColArticulo::PrecioSinIVA,
                          ColImporteAdicionalPendiente, ColArticulo::PrecioUnitario})
                g.setTextMatrix(
                    r, c,
                    ModGlobal::FmtMoneda(
                        Valor(ToziJix2::TextoAImporte(g.TextMatrix(r, c)).aDouble() / factor), -1));
        // Copied after the division, so the previous price is also per base unit.
        g.setTextMatrix(r, ColArticulo::PrecioAnterior, g.TextMatrix(r, ColArticulo::PrecioUnitario));
        g.setNumero(r, ColArticulo::RestoPorAplicar, qb);
    }
}

// Sets every article line to what the chosen certificate moved in stock, and to 0 where it moved
// nothing.
void CargaPendiente::cantidadesCertificado(Decision &d)
{
    // The certificate's movements by article and line sequence, read once.
    std::map<QString, std::map<QString, double>> movimientos;
    {
        ADODB::Recordset rs;
        QString sql = QStringLiteral(
            "SELECT IDARTICULO, SECUENCIA, SUM(CANTIDAD) AS cantidad FROM V_MV_STOCK WHERE TC = ? "
            "AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ? GROUP BY IDARTICULO, SECUENCIA");
        // The certificate's last four characters are the complement of its stock movements: a text
        // ending in "0023" looks for complement 23.
        gDB_Dll().AbrirRecordsetConParametros(
            sql, rs,
            {Valor(d.doc.TC), Valor(d.doc.IdComprobante.trimmed()),
             Valor(qint64(ToziJix2::TextoAEntero(d.b.mCertificadoAvance.right(4))))});
        while (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            // Sums are added and not assigned, because two groups of the query can fall on the
            // same key once code and sequence are brought to their common form.
            movimientos[textoDe(rs, "IDARTICULO").trimmed()][claveSecuencia(textoDe(rs, "SECUENCIA"))] +=
                numeroDe(rs, "cantidad");
            rs.MoveNext();
        }
        gDB_Dll().CierraRecordset(rs);
    }
    GrillaFlex &g = m_anfitrion.Lineas().MSFlexGrid2;
    const int filas = g.Rows();
    // Each movement is given once: to the line of its sequence, else wholly to the article's first
    // line.
    std::map<QString, int> primera;
    // Every article line is entered with 0, so lines without a movement are written too and do not
    // keep their loaded quantity.
    std::map<int, double> cantidad;
    for (int r = 1; r < filas; ++r) {
        if (!filaConArticulo(g, r))
            continue;
        const QString art = g.TextMatrix(r, ColArticulo::Codigo).trimmed();
        primera.emplace(art, r);
        cantidad[r] = 0;
    }
    for (auto &[art, porSecuencia] : movimientos) {
        for (auto &[sec, suma] : porSecuencia) {
            // The sequence has to match on a line of the same article; an equal sequence on
            // another article does not count.
            int destino = -1;
            if (!sec.isEmpty())
                for (int r = 1; r < filas && destino < 0; ++r)
                    if (filaConArticulo(g, r) && g.TextMatrix(r, ColArticulo::Codigo).trimmed() == art &&
                        claveSecuencia(g.TextMatrix(r, ColArticulo::SecuenciaOrigen)) == sec)
                        destino = r;
            if (destino < 0) {
                auto p = primera.find(art);
                // A movement of an article that is not in the grid has no line to go to and is
                // left out.
                if (p == primera.end())
                    continue;
                destino = p->second;
            }
            // Several movements can meet on one line: -3 by its sequence and -2 without a sequence
            // add up to -5 on the article's first line.
            cantidad[destino] += suma;
        }
    }
    for (auto &[r, q] : cantidad) {
        // The sign is turned round, so movements of -5 become a quantity of 5. Zero is handled
        // apart because negating it would give a negative zero.
        const double v = q == 0 ? 0.0 : -q;
        g.setNumero(r, ColArticulo::Cantidad, v);
        g.setNumero(r, ColArticulo::CantidadConsulta, v);
    }
}
