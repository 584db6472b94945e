/*
 * Validates one field of a sales document, either as it is entered or in the final validation of
 * the whole document. CampoValida loads the working values from the control and the header fields,
 * applies the shared checks and lets the dispatch table run the branch registered for the field's
 * DataField; header boxes then go through CampoValida2 for their own rules. The steps run through
 * PasosCampo under an error trap, and a refusal is carried by f.mHayError with a message. Branches
 * must be registered before the first call, and the steps share Tag and mHayError, so their order
 * matters.
 */
#include "sales/encabezado/campo_valida.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/tipos_documento.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/servicios_encabezado.h"
#include "util/acciones.h"
#include "util/avisoprogreso.h"
#include "util/texto_guardable.h"

#include <cmath>

namespace Ventas {

namespace {

using Rechazo = Documento::RechazoCampo;
using Documento::PasosCampo;

const QString TituloAviso = QStringLiteral("Aviso al operador");
const QString LineaElectronica = QStringLiteral(
    "LAS FACTURAS ELECTRONICAS NO DEBERIAN MODIFICARSE, SI CONTINUA QUEDARA REGISTRADO EL CAMBIO");

using AyudasVentas::igual;
using AyudasVentas::unoDe;

// The trap of the validation routines: the error goes to the data layer's treatment under the
// routine's label, unless lines come by program (then the routine is left without a word). The data
// layer is reached only when a step fails.
ModGlobal::TrampaErrores trampa(const QString &rutina, const std::function<int(const ErrorVB &)> &antes)
{
    // antes answers first and a nonzero result ends the matter; only 0 passes the error on to
    // TratamientoErrores. It is captured by value because the trap is returned and outlives the
    // reference.
    ModGlobal::TrampaErrores t(rutina, [antes](const ErrorVB &e, const std::optional<QString> &r) {
        const int previo = antes(e);
        if (previo != 0)
            return previo;
        return int(gDB_Dll().TratamientoErrores(e, std::nullopt, r));
    });
    // Counts a lost transaction as open too, but only while the connection itself is open.
    t.transaccionAbierta([] {
        ADODB::Connection &cn = gDB_Dll().gCnn();
        return cn.State() == ADODB::adStateOpen && (cn.nivelTransaccion() > 0 || cn.transaccionPerdida());
    });
    return t;
}

// The first row of a query with bound values; false when none.
bool primeraFila(const QString &sql, const QList<Valor> &valores, ADODB::Recordset &rs)
{
    QString s = sql;
    gDB_Dll().AbrirRecordsetConParametros(s, rs, valores);
    // On true the recordset stays open on that row, and callers read their columns from it.
    return rs.State() == ADODB::adStateOpen && !rs.Eof();
}

using AyudasVentas::textoColumna;

} // namespace

// ---- Controls --------------------------------------------------------------------------------------

QString CampoTxtfields::Text() const
{
    // at() checks the range: an index of -1 from IndiceCampo becomes a huge std::size_t and throws
    // std::out_of_range instead of reading outside the vector.
    return m_f.txtfields.at(std::size_t(m_indice)).Text;
}
void CampoTxtfields::setText(const QString &texto)
{
    m_f.txtfields.at(std::size_t(m_indice)).Text = texto;
}
QString CampoTxtfields::DataField() const
{
    return m_f.txtfields.at(std::size_t(m_indice)).DataField;
}
QString CampoTxtfields::Tag() const
{
    return m_f.txtfields.at(std::size_t(m_indice)).Tag;
}

QString ControlEditor::Text() const
{
    return m_e.text();
}
void ControlEditor::setText(const QString &texto)
{
    m_e.setText(texto);
}
QString ControlEditor::DataField() const
{
    return m_e.DataField();
}
QString ControlEditor::Tag() const
{
    return m_e.Tag();
}
QString ControlEditor::Name() const
{
    return m_e.objectName();
}

// ---- Table and rules -----------------------------------------------------------------------------

DespachoVentas TablaDespacho()
{
    // Rows are added to the table in this sequence and registrarRama addresses them by an orden
    // number, so a new name should not shift the ones already here.
    const char *const nombres[38] = {"CodigoPostal",
                                     "IDREPARTO",
                                     "FECHA",
                                     "CodigoMant",
                                     "CUENTA|SUCURSALCUENTA",
                                     "SUCURSAL",
                                     "NUMERO",
                                     "LETRA",
                                     "IdMotivoVta",
                                     "DOCUMENTOTIPO",
                                     "IdDeposito",
                                     "IDLISTA",
                                     "IdListaPrecioArticulo",
                                     "IdDepositoArt",
                                     "IdUnidad",
                                     "UD_PR",
                                     "IdUnidadEquiv",
                                     "IDCOND_CPRA_VTA",
                                     "IDPROVINCIA",
                                     "AP_SUCURSAL",
                                     "AP_NUMERO",
                                     "AP_LETRA",
                                     "IDARTICULO",
                                     "CANTIDAD",
                                     "PorcDtoArticulo",
                                     "ARTIMPORTE",
                                     "Importe_Ud",
                                     "Impuestos",
                                     "ITC",
                                     "LARGO",
                                     "Espesor",
                                     "Ancho",
                                     "IDTAREA",
                                     "HORASESTIMADAS",
                                     "VALORHORA",
                                     "OCDESCRIPCION",
                                     "OCIMPORTESINIVA",
                                     "OCIMPORTE"};
    DespachoVentas t;
    // A "|" puts two names in one row, so "CUENTA" and "SUCURSALCUENTA" share a branch. The bound
    // 38 and the index 37 of the last row, the only one with true as third argument, must follow
    // the length of the list.
    for (int i = 0; i < 38; ++i)
        t.agregar(QString::fromLatin1(nombres[i]).split(u'|'), {}, i == 37);
    return t;
}

bool EsCampoObligatorio(const QString &DataField)
{
    const QString d = DataField.trimmed();
    return !d.isEmpty() && ListaCamposObligatorios.contains(d, Qt::CaseInsensitive);
}

// ---- One call --------------------------------------------------------------------------------------

void LlamadaCampo::rechazar(const QString &mensaje)
{
    // The flag goes to the form state and the text to this call's values, where salidaError picks
    // it up.
    Documento::rechazarCampo(validacion.f.mHayError, valores.MensajeCampo, mensaje);
}

void LlamadaCampo::terminarEnSilencio()
{
    Documento::terminarCampo();
}

// The code-table check: the editor txtEdit2 hands its Tag and untrimmed text; a header field other
// than the one left is found by the working DataField; other controls keep the working text and the
// form's Tag. A missing code refuses (the branch does not resume).
void LlamadaCampo::ValidaCodigoTablaCampo()
{
    ValidacionCampos &v = validacion;
    if (igual(control.Name(), QStringLiteral("txtEdit2"))) {
        v.Tag = control.Tag();
        valores.ValorCampo = control.Text();
    } else if (igual(control.Name(), QStringLiteral("txtfields"))) {
        // The search uses valores.DataField and not the control, so a branch can point it at
        // another header field first; when the name is not found, the working text and Tag stay as
        // they were.
        const int i = v.f.IndiceCampo(valores.DataField);
        if (i >= 0) {
            v.Tag = v.f.txtfields[std::size_t(i)].Tag;
            valores.ValorCampo = v.f.txtfields[std::size_t(i)].Text;
        }
    }
    // The default side knows only mDebitosProveedores; an installed Lado service replaces the
    // whole structure, so it has to fill that flag itself.
    LadoValidacion lado;
    lado.mDebitosProveedores = v.f.mDebitosProveedores;
    if (v.servicios.Lado)
        lado = v.servicios.Lado();
    const ResultadoCodigo r = ValidaCodigoTabla(valores.DataField, valores.ValorCampo, v.Tag, lado,
                                                *valores.LrcsTemp, v.f.mHayError);
    Documento::comprobarCodigo(control, {r.lHayError, r.Mensaje, r.ToolTipText}, v.f.mHayError,
                               valores.MensajeCampo);
}

// ---- The frame ----------------------------------------------------------------------------------

ValidacionCampos::ValidacionCampos(EstadoVentas &estado, bool &cargaAutomatica)
    : f(estado), mCargaAutomatica(cargaAutomatica), m_despacho(TablaDespacho())
{
}

void ValidacionCampos::registrarRama(int orden, Rama rama)
{
    m_despacho.registrar(orden, std::move(rama));
}

QString ValidacionCampos::ajuste(const QString &clave) const
{
    return cfg ? cfg(clave) : LectorCfg()(clave);
}

QString ValidacionCampos::textoCampo(const QString &dataField) const
{
    const int i = f.IndiceCampo(dataField);
    // A field the form lacks reads as empty, so keys joined from several fields just lose that
    // part.
    return i < 0 ? QString() : f.txtfields[std::size_t(i)].Text;
}

void ValidacionCampos::mensajeEnLinea(const LlamadaCampo &c)
{
    // Three gates come before the grid is touched: a line field, ChkCodigoBarra or a load by
    // program, and a current row. A refusal that fails one of them leaves the grid as it was.
    if (!unoDe(c.valores.DataField, {"IDARTICULO", "IDUNIDAD", "CANTIDAD"}))
        return;
    if (ChkCodigoBarra == 0 && !mCargaAutomatica)
        return;
    if (MSFlexGrid2 == nullptr || MSFlexGrid2->Row() < 0)
        return;
    MSFlexGrid2->setCellFontBold(true);
    MSFlexGrid2->setTextMatrix(MSFlexGrid2->Row(), 1, c.valores.MensajeCampo);
}

void ValidacionCampos::salidaError(LlamadaCampo &c)
{
    // The progress notice is closed and the line marked before the return below, so a load by
    // program can keep its message in the grid but does not stop at a box.
    AvisosProgreso::actual().CartelCerrar();
    mensajeEnLinea(c);
    if (mCargaAutomatica)
        return;
    if (servicios.PunteroNormal)
        servicios.PunteroNormal();
    Dialogos::MsgBox(c.valores.MensajeCampo, vbCritical + vbOKOnly, TituloAviso);
}

void ValidacionCampos::CampoValida(ControlValidado &Texto)
{
    // The steps below capture c and v by reference; both must live until paso.salida has run.
    LlamadaCampo c(*this, Texto);
    ValoresCampo &v = c.valores;
    // A run-time failure: the notice closed and the line message as for a refusal; lines by program
    // leave the routine without a word, otherwise the data layer's treatment answers.
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("CAMPO_VALIDA"), [this, &c](const ErrorVB &) {
        AvisosProgreso::actual().CartelCerrar();
        mensajeEnLinea(c);
        // vbAbort is not 0, so trampa returns it and the data layer's treatment is not called; the
        // 0 at the end passes the error on.
        if (mCargaAutomatica)
            return int(vbAbort);
        if (servicios.PunteroNormal)
            servicios.PunteroNormal();
        return 0;
    });
    PasosCampo paso(t);

    paso([&] {
        if (servicios.CierraBusquedaCodigo)
            servicios.CierraBusquedaCodigo();
    });
    paso([&] {
        const QString tc = f.FNTC();
        v.SinIncluirIVA = unoDe(tc, {"FP", "NCFP"}) && mPreciosFinales && !mRobaIvaProforma;
        v.PrecioEsp = Moneda();
        v.CantidadEsp = 0;
        // Cleared before the checks, or the refusal of the previous field would count against this
        // one.
        f.mHayError = false;
        v.ClaveAplicada = textoCampo(QStringLiteral("AP_SUCURSAL")) +
                          textoCampo(QStringLiteral("AP_NUMERO")) + textoCampo(QStringLiteral("AP_LETRA"));
        // An invoice type counts as drawn from another document only when the three AP_ fields
        // together are not blank; lblTC then tells which kind, so at most one of the three flags
        // below is true.
        const bool factura = unoDe(tc, {"FC", "FP", "TKFC", "TK"}) && !v.ClaveAplicada.trimmed().isEmpty();
        const QString aplicado = f.lblTC.trimmed();
        v.EsFacturaDeRemito = factura && igual(aplicado, QStringLiteral("RM"));
        v.EsFacturaDeNotaPedido = factura && igual(aplicado, QStringLiteral("NP"));
        v.EsFacturaDeOT = factura && igual(aplicado, QStringLiteral("OT"));
        v.ValorCampo = Texto.Text().trimmed();
        v.DataField = Texto.DataField().trimmed();
        // Tag belongs to the object, not to the call: ValidaCodigoTablaCampo and CampoValida2 may
        // overwrite it before the last step tests it.
        Tag = Texto.Tag().trimmed();
        v.CondicionIVACliente = textoCampo(QStringLiteral("CONDICIONIVA")).trimmed();
    });
    // A NUL or another control character typed or pasted into a text cannot be stored: the field
    // refuses it.
    paso([&] {
        // The raw text is tested, since trimmed() would already have dropped a tab or line break
        // at either end.
        if (ModGlobal::TieneCaracterDeControl(Texto.Text()))
            c.rechazar(ModGlobal::MensajeCaracterDeControl);
    });
    paso([&] {
        if (mCondIvaEmpresa.isEmpty())
            c.rechazar(
                QStringLiteral("No se ha Informado la Condición de Iva de la empresa, no podrá continuar. "
                               "Infórmela en la configuración y vuelva a intentarlo!!!"));
    });
    paso([&] {
        mTCActual = f.FNTC();
        mSucNroLetra = (textoCampo(QStringLiteral("SUCURSAL")) + textoCampo(QStringLiteral("NUMERO")) +
                        textoCampo(QStringLiteral("LETRA")))
                           .trimmed();
        v.ClasePrecio = Valor(Valor::Val(textoCampo(QStringLiteral("ClasePr")))).CInt();
        v.ListaPrecio = ToziJix2::FormateaCodigo(textoCampo(QStringLiteral("IdLista")), 4);
    });
    paso([&] {
        // An empty mandatory field is refused here only in the final validation, so the operator
        // can pass over it while filling in the document.
        if (f.mValidacionFinal && EsCampoObligatorio(v.DataField) && v.ValorCampo.isEmpty())
            c.rechazar(QStringLiteral("Se debe informar el Campo: ") + Texto.DataField());
    });
    paso([&] {
        // The first header field is taken as the account, so its position in txtfields matters.
        if (!f.txtfields.empty())
            mCuentaValidada = f.txtfields[0].Text;
    });
    paso([&] { m_despacho.despachar(c, v.DataField, f.mValidacionFinal); });
    paso.finComun(f.mHayError);
    paso([&] {
        // Other controls, such as the editor, skip this. CampoValida2 starts by clearing
        // f.mHayError, so once it has run the flag holds its verdict.
        if (igual(Texto.Name(), QStringLiteral("txtfields")))
            CampoValida2(Texto, v.CondicionIVACliente);
    });
    paso([&] {
        // The relation is shown only while fields are being edited, not when the whole document is
        // validated.
        if (!Tag.isEmpty() && !f.mValidacionFinal && servicios.VerRelacion)
            servicios.VerRelacion();
    });

    // A failure that ends the validation refuses the value (it never stands unchecked).
    paso.salida(f.mHayError, [&] { salidaError(c); });
}

// ---- Header re-check -----------------------------------------------------------------------------

void ValidacionCampos::registraCambioElectronico(const QString &dataField, const QString &valor)
{
    // The key is joined from the boxes as they stand when the operator agrees. For a SUCURSAL of
    // 0005 the detail then contains "campo SUCURSAL = 0005" and the user.
    const QString clave = textoCampo(QStringLiteral("SUCURSAL")) + textoCampo(QStringLiteral("NUMERO")) +
                          textoCampo(QStringLiteral("LETRA"));
    const QString detalle = QStringLiteral("Cambio en comprobante electronico, campo ") + dataField +
                            QStringLiteral(" = ") + valor + QStringLiteral(", usuario ") +
                            ModGlobal::gUsuarioLogeado;
    ModGlobal::RegistraAccionComprobante(f.FNTC(), clave.trimmed(), QStringLiteral("0"), false, true, false,
                                         detalle, textoCampo(QStringLiteral("CUENTA")));
}

void ValidacionCampos::CampoValida2(ControlValidado &Texto, const QString &CondicionIVACliente)
{
    // This routine keeps its message apart from the one of CampoValida, and an empty one means
    // that no box is shown at its end.
    QString mensaje;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("CAMPO_VALIDA2"), [this](const ErrorVB &) {
        AvisosProgreso::actual().CartelCerrar();
        if (mCargaAutomatica)
            return int(vbAbort);
        if (servicios.PunteroNormal)
            servicios.PunteroNormal();
        return 0;
    });
    PasosCampo paso(t);
    LlamadaCampo c(*this, Texto);
    ADODB::Recordset rs, rsVendedor;
    QString valor, dataField, claveDocumento;

    auto rechazar = [&](const QString &m) { Documento::rechazarCampo(f.mHayError, mensaje, m); };
    // The question of the electronic documents: Yes clears the refusal and records the change.
    auto preguntaElectronica = [&](const QString &m) {
        const int r = Dialogos::MsgBox(m + QStringLiteral("\r\n") + LineaElectronica +
                                           QStringLiteral("\r\n") + QStringLiteral("-CONTINUA?"),
                                       vbYesNo + vbCritical, QStringLiteral("ATENCION"));
        // Any answer other than Yes refuses. On Yes the flag is cleared as well, because the LETRA
        // branch sets it before asking.
        if (r == vbYes) {
            f.mHayError = false;
            registraCambioElectronico(dataField, valor);
        } else {
            rechazar(m);
        }
    };

    paso([&] {
        claveDocumento = textoCampo(QStringLiteral("SUCURSAL")) + textoCampo(QStringLiteral("NUMERO")) +
                         textoCampo(QStringLiteral("LETRA"));
        f.mHayError = false;
        valor = Texto.Text().trimmed();
        dataField = Texto.DataField().trimmed();
        Tag = Texto.Tag().trimmed();
    });

    if (igual(dataField, QStringLiteral("SUCURSAL"))) {
        paso([&] {
            if (mModoElectronico || gEsCpteElectronico)
                return;
            const QString pv = textoCampo(QStringLiteral("Sucursal")).trimmed();
            if (pv.isEmpty() || !unoDe(f.FNTC(), {"FC", "NC", "ND"}))
                return;
            for (const char *clave : {"PV_eFacturaCredito", "PV_EFACTURA", "PV_EFACTURA1", "PV_EFACTURA2",
                                      "PV_EFACTURA3", "PV_EFACTURA4"}) {
                // An exact text match, so "5" and "0005" are different values. The return after
                // the first match keeps a value stored under two keys from being asked about
                // twice.
                if (ajuste(QString::fromLatin1(clave)).trimmed() == pv) {
                    preguntaElectronica(QStringLiteral("La sucursal ") + pv +
                                        QStringLiteral(" Esta configurado para factura electronica "));
                    return;
                }
            }
        });
    } else if (igual(dataField, QStringLiteral("LETRA"))) {
        paso([&] {
            if (!f.mModificacionFacturas)
                return;
            if (!primeraFila(QStringLiteral("SELECT ID FROM V_MV_CPTE_ELECTRONICOS WHERE TC = ? AND "
                                            "IdComprobante = ?"),
                             {Valor(f.FNTC()), Valor(claveDocumento)}, rs))
                return;
            // Counts as refused until the operator answers Yes.
            f.mHayError = true;
            preguntaElectronica(QStringLiteral("Los comprobantes electronicos no se pueden modificar!"));
        });
    } else if (igual(dataField, QStringLiteral("CodigoImputacion"))) {
        paso([&] {
            if (valor.isEmpty())
                return;
            // %1 takes one of two fixed column names; the typed value is bound as a parameter.
            const QString consulta = QStringLiteral(
                "SELECT CODIGO, Titulo, TipoVista, MedioDePago, DESCRIPCION FROM MA_CUENTAS WHERE %1 = ?");
            if (!primeraFila(consulta.arg(QStringLiteral("CODIGO")), {Valor(valor)}, rs)) {
                if (!primeraFila(consulta.arg(QStringLiteral("CodigoOpcional")), {Valor(valor)}, rs))
                    rechazar(QStringLiteral("Codigo de Cuenta Inexistente "));
                // A typed optional code is replaced by the row's CODIGO, and valor follows, so the
                // reservation check below and the field itself use the main code. Typing "77" for
                // a row whose CODIGO is "51201" leaves "51201" in the box.
                Texto.setText(textoColumna(rs, "CODIGO"));
                valor = Texto.Text();
            }
            if (servicios.CuentaHabilitadaUsuario &&
                !servicios.CuentaHabilitadaUsuario(ModGlobal::gUsuarioLogeado, valor))
                rechazar(QStringLiteral("La Cuenta: ") + valor + QStringLiteral(" está reservada."));
            if (rs.Fields(QStringLiteral("Titulo")).Value().CBool())
                rechazar(QStringLiteral("Codigo de Cuenta no Imputable"));
            if (!textoColumna(rs, "TipoVista").trimmed().isEmpty())
                rechazar(QStringLiteral(
                    "Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser de "
                    "un Cliente, Proveedor o de Bancos"));
            if (!textoColumna(rs, "MedioDePago").trimmed().isEmpty())
                rechazar(
                    QStringLiteral("Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser "
                                   "utilizada como medios de pago"));
            LblImputacion = textoColumna(rs, "DESCRIPCION");
        });
    } else if (igual(dataField, QStringLiteral("CLASEPR"))) {
        paso([&] {
            ValidaClase(valor, mensaje);
            // ValidaClase sets the flag and the message but returns normally, so the refusal has
            // to be thrown here to end the step as refused.
            if (f.mHayError)
                throw Rechazo{};
        });
        paso([&] {
            // Class 0 is cost and takes a fixed label instead of a lookup. The return leaves this
            // step only: the permission check in the next one still applies to 0.
            if (valor == QStringLiteral("0")) {
                LblClase = QStringLiteral("Costo");
                return;
            }
            if (!primeraFila(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = ?"),
                             {Valor(QStringLiteral("NOM_PCLASE") + valor)}, rs))
                rechazar(QStringLiteral("La clase informada no existe!!!"));
            LblClase = textoColumna(rs, "VALOR").trimmed();
        });
        paso([&] {
            if (!ValidaClasePRe(valor))
                rechazar(QStringLiteral("Usted no esta autorizado para utilizar esta clase de precio"));
        });
    } else if (igual(dataField, QStringLiteral("DOCUMENTONUMERO"))) {
        paso([&] {
            const QString tipo = textoCampo(QStringLiteral("DOCUMENTOTIPO"));
            const bool ok =
                servicios.ValidaCuit ? servicios.ValidaCuit(valor, tipo) : ModGlobal::ValidaCuit(valor, tipo);
            if (!ok)
                rechazar(QStringLiteral("Numero de CUIT/CUIL incorrecto!"));
            if (servicios.enfocaMSFlexGrid2)
                sinError(servicios.enfocaMSFlexGrid2);
        });
    } else if (igual(dataField, QStringLiteral("CONDICIONIVA"))) {
        paso([&] {
            c.valores.DataField = dataField;
            c.valores.ValorCampo = valor;
            // The check runs on the header box found by name, with a copy of the working values.
            // Its message is therefore written in deCaja and must be brought back by hand before
            // the refusal goes on.
            CampoTxtfields caja(f, f.IndiceCampo(dataField));
            LlamadaCampo deCaja(*this, caja);
            deCaja.valores = c.valores;
            try {
                deCaja.ValidaCodigoTablaCampo();
            } catch (const Rechazo &) {
                mensaje = deCaja.valores.MensajeCampo;
                throw;
            }
        });
        paso([&] {
            // The number is assigned again only while editing; the final validation does not ask
            // for a new one.
            if (!f.mValidacionFinal && servicios.AsignarNumeroComprobante)
                servicios.AsignarNumeroComprobante(false);
        });
        // The three detail totals are renewed one after the other once the condition has been
        // accepted; the last two need their service installed.
        paso([&] { preciosLineas().TotalizarDetalleArticulos(false, 0, QString()); });
        paso([&] {
            if (servicios.TotalizarDetalleTareas)
                servicios.TotalizarDetalleTareas();
        });
        paso([&] {
            if (servicios.TotalizarDetalleOtrosConceptos)
                servicios.TotalizarDetalleOtrosConceptos(mCondIvaEmpresa, CondicionIVACliente);
        });
    } else if (igual(dataField, QStringLiteral("IDVENDEDOR"))) {
        // Declared outside the steps because the last one needs it: rsVendedor holds a row only
        // when the search succeeded.
        bool hallado = false;
        paso([&] {
            if (!valor.isEmpty()) {
                // Matches the code as typed or in its stored form, so "7" also finds a seller kept
                // as "   7".
                hallado = primeraFila(QStringLiteral("SELECT * FROM V_TA_VENDEDORES WHERE IDVENDEDOR = ? OR "
                                                     "IDVENDEDOR = ?"),
                                      {Valor(valor), Valor(ToziJix2::FormateaCodigo(valor, 4))}, rsVendedor);
                if (!hallado)
                    rechazar(QStringLiteral("El Vendedor Informado no existe"));
                if (servicios.CargarDeposito)
                    servicios.CargarDeposito();
            } else if (f.mVendedorObligatorio && f.mValidacionFinal && !f.mDevolucionProveedores &&
                       !f.mSoloNotasPedidoCD && !EsModoProveedores(f)) {
                // Reached only with an empty seller at the final validation, when the setting asks
                // for one and none of the supplier, return or order modes applies.
                rechazar(QStringLiteral("El campo Vendedor es obligatorio."));
            }
        });
        paso([&] {
            if (!igual(f.FNTC(), QStringLiteral("NC")) && servicios.CreditoExcedido)
                servicios.CreditoExcedido(textoCampo(QStringLiteral("CUENTA")));
        });
        paso([&] {
            if (hallado && servicios.validaDescVendedor)
                servicios.validaDescVendedor(rsVendedor);
        });
    }
    paso.finComun(f.mHayError);

    paso.salida(f.mHayError, [&] {
        AvisosProgreso::actual().CartelCerrar();
        // A load by program ends without a box; its caller has to look at mHayError.
        if (mCargaAutomatica)
            return;
        if (servicios.PunteroNormal)
            servicios.PunteroNormal();
        // An error raised before this box's check (a line cell refused on the way) was told where
        // it arose: no empty box follows it.
        if (!mensaje.isEmpty())
            Dialogos::MsgBox(mensaje, vbCritical + vbOKOnly, TituloAviso);
    });
}

void ValidacionCampos::ValidaClase(const QString &Campo, QString &Mensaje)
{
    const double clase = Valor::Val(Campo.trimmed());
    // "nan" or "inf" read as a number is no number: a value that is not finite is refused.
    bool leido = false;
    const double comoNumero = Campo.trimmed().toDouble(&leido);
    // Accepts 0 to 8 and refuses -1, 9 or 8.5. A fraction such as 2.5 passes this range test, and
    // the lookup of NOM_PCLASE2.5 in CampoValida2 then decides.
    if (!std::isfinite(clase) || (leido && !std::isfinite(comoNumero)) || clase < 0 || clase > 8) {
        f.mHayError = true;
        Mensaje =
            QStringLiteral("La Clase de Precio Informada es Incorrecta Debe ser de 1 a 8 o 0 para el costo");
    }
    // An invoice or proforma drawn from an RM document has its article totals redone with this
    // class and the list in its four-character form.
    if (igual(f.lblTC.trimmed(), QStringLiteral("RM")) && unoDe(f.FNTC(), {"TKFC", "FP", "FC"}))
        preciosLineas().TotalizarDetalleArticulos(
            false, Valor(clase).CInt(), ToziJix2::FormateaCodigo(textoCampo(QStringLiteral("IdLista")), 4));
}

bool ValidacionCampos::ValidaClasePRe(const QString &Clase)
{
    ADODB::Recordset rs;
    // A user without a row may use no class.
    if (!primeraFila(QStringLiteral("SELECT clasepusa FROM TA_USUARIOS WHERE NOMBRE = ?"),
                     {Valor(ModGlobal::gUsuarioLogeado)}, rs))
        return false;
    const QString clases = textoColumna(rs, "clasepusa").trimmed();
    // A user with a row but an empty list may use every class, unlike a user with no row.
    if (clases.isEmpty())
        return true;
    // Whole entries are compared: "1,3" allows "3" but not "13".
    for (const QString &pieza : clases.split(u','))
        if (pieza.trimmed() == Clase.trimmed())
            return true;
    return false;
}

} // namespace Ventas
